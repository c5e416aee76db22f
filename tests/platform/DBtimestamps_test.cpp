// Timestamps the database layer stores must be ones it can read back: one rule refuses an
// impossible value when a row or a procedure input is bound, and when a stored text is read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Db/DB_DATETIME.h"
#include "Db/KQBinding.h"
#include "platform/DBresult.h"
#include "support/KQTypesBinding.h"
#include "support/TestDatabase.h"

namespace {

// One timestamp, a label for SCOPED_TRACE, and whether the shared rule must accept it.
struct StampCase {
  const char* what;
  tagTIMESTAMP_STRUCT value;
  bool accepted;
};

// The rule these cases encode: year 1 to 9999 and month 1 to 12. The day must exist in its month,
// with Gregorian leap years, where a century year is a leap year only when divisible by 400. Hour
// must be below 24, minute and second below 60, and fraction below 1000000000.
const StampCase kStamps[] = {
    {"month 13", {2024, 13, 1, 0, 0, 0, 0}, false},
    {"month 0", {2024, 0, 1, 0, 0, 0, 0}, false},
    {"day 0", {2024, 1, 0, 0, 0, 0, 0}, false},
    {"30 February of a leap year", {2024, 2, 30, 0, 0, 0, 0}, false},
    {"29 February of 2023", {2023, 2, 29, 0, 0, 0, 0}, false},
    {"29 February of 1900 (not a leap year)", {1900, 2, 29, 0, 0, 0, 0}, false},
    {"31 April", {2024, 4, 31, 0, 0, 0, 0}, false},
    {"hour 24", {2024, 1, 1, 24, 0, 0, 0}, false},
    {"hour 25", {2024, 1, 1, 25, 0, 0, 0}, false},
    {"minute 60", {2024, 1, 1, 0, 60, 0, 0}, false},
    {"minute 61", {2024, 1, 1, 0, 61, 0, 0}, false},
    {"second 60", {2024, 1, 1, 0, 0, 60, 0}, false},
    {"year -1", {-1, 1, 1, 0, 0, 0, 0}, false},
    {"year 0", {0, 1, 1, 0, 0, 0, 0}, false},
    {"year 10000", {10000, 1, 1, 0, 0, 0, 0}, false},
    {"fraction 1000000000", {2024, 1, 1, 0, 0, 0, 1000000000}, false},
    {"fraction 4294967295", {2024, 1, 1, 0, 0, 0, 4294967295u}, false},
    {"29 February of a leap year", {2024, 2, 29, 0, 0, 0, 0}, true},
    {"29 February of 2000", {2000, 2, 29, 0, 0, 0, 0}, true},
    {"23:59:59", {2023, 12, 31, 23, 59, 59, 0}, true},
    {"fraction 999999999", {2023, 6, 15, 12, 30, 45, 999999999}, true},
    {"1 January of year 1", {1, 1, 1, 0, 0, 0, 0}, true},
    {"the last nanosecond of 9999", {9999, 12, 31, 23, 59, 59, 999999999}, true},
};

// Compares field by field, so a mismatch names the field and nanosecond fractions are checked
// exactly.
void expectSameStamp(const DB_DATETIME& got, const tagTIMESTAMP_STRUCT& want) {
  EXPECT_EQ(got.year, want.year);
  EXPECT_EQ(got.month, want.month);
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.hour, want.hour);
  EXPECT_EQ(got.minute, want.minute);
  EXPECT_EQ(got.second, want.second);
  EXPECT_EQ(got.fraction, want.fraction);
}

// Runs each row test in bound and text mode.
class DBtimestamps : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    DBtable::b_newDBBase = GetParam();
    db.exec(KQTypes_binding::createTable);
  }
  // Puts b_newDBBase back to true so tests run after these find the bound mode.
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

INSTANTIATE_TEST_SUITE_P(BoundAndTextMode, DBtimestamps, ::testing::Bool());

TEST_P(DBtimestamps, ARowIsInsertedOnlyWithATimestampThatCanBeReadBack) {
  DBtran tran;
  // Counts only accepted rows, so after a refusal the table must still hold exactly this many.
  long long rows = 0;
  for (const StampCase& c : kStamps) {
    SCOPED_TRACE(c.what);
    KQTypes in(&tran);
    in.getDataPtr()->taken = c.value;
    int rc = in.rowInsert(true);
    if (!c.accepted) {
      // A refused stamp fails before anything is written.
      EXPECT_EQ(rc, DB_ERR_VALUE_RANGE) << in.getErrorStr(rc);
      EXPECT_EQ(db.count("KQTypes"), rows) << "no row written";
      continue;
    }
    ASSERT_EQ(rc, 0) << in.getErrorStr(rc);
    ++rows;
    KQTypes out(&tran);
    // Reads back by the identity that rowInsert wrote into the row.
    out.setWhere("id = %d", in.getDataPtr()->id);
    ASSERT_EQ(getOneRow(&out), 0);
    expectSameStamp(out.getDataPtr()->taken, c.value);
  }
  // Every row stored reads back: no stored value stops a scan of the table.
  KQTypes all(&tran);
  int state = 0;
  long long read = 0;
  int rc;
  while ((rc = getNextRow(&all, &state)) == 0) ++read;
  EXPECT_EQ(rc, 100);
  EXPECT_EQ(read, rows);
}

TEST_P(DBtimestamps, AStoredTextIsReadOnlyWhenTheSameRuleTakesIt) {
  struct TextCase {
    const char* text;
    bool accepted;
  } cases[] = {
      {"2023-02-29 00:00:00", false},           {"2024-13-01 00:00:00", false},
      {"2024-01-01 24:00:00", false},           {"2024-01-01 00:60:00", false},
      {"0000-01-01 00:00:00", false},           {"2024-02-29 00:00:00", true},
      {"2024-02-29 23:59:59.999999999", true},
  };
  DBtran tran;
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Leaves exactly one row, so getOneRow with no condition reads that row.
    db.exec("DELETE FROM KQTypes");
    db.exec(std::string("INSERT INTO KQTypes (id, taken) VALUES (1, '") + c.text + "')");
    KQTypes out(&tran);
    int rc = getOneRow(&out);
    EXPECT_EQ(rc, c.accepted ? 0 : DB_ERR_VALUE_RANGE) << out.getErrorStr(rc);
  }
}

// A procedure of the test's own that gives its one timestamp input back as its row.
struct EchoTime_t {
  DB_DATETIME stamp;
};

// Declares a procedure whose definition has one t token for the single stamp column. EchoTime's
// KQBinding base takes its row layout from this.
struct EchoTimeDecl {
  using Row = EchoTime_t;
  using Meta = KQRowMeta<EchoTimeDecl>;
  static constexpr KQBindingDecl decl{.kind = DB_KIND_PROCEDURE,
                                      .className = "simEchoTime",
                                      .sqlName = "simEchoTime",
                                      .definition = "t|",
                                      .columns = "stamp",
                                      .version = "00000000000000000001",
                                      .header = "tests/platform/DBtimestamps_test",
                                      .line = 1};
};

class EchoTime : public KQBinding<EchoTimeDecl> {
 public:
  using KQBinding::KQBinding;
  // Replaces any earlier input with one datetime built from the raw bytes of the struct and marked
  // not null. It then sets m_inputsBound, which getOneRow runs on.
  void setValues(const tagTIMESTAMP_STRUCT& value) {
    ClearBoundInputs();
    auto* input = new KQDB_datetime();
    input->setData(reinterpret_cast<const char*>(&value), 0, sizeof value, false);
    input->setInternalNull(false);
    BindInput(input);
    m_inputsBound = true;
  }
};

TEST(DBtimestampInputs, AProcedureRunsOnlyWithATimestampInputThatIsOne) {
  TestDatabase db;
  // Maps the procedure name to a query that returns its first parameter as the row.
  db.addProcedure("simEchoTime", "SELECT ?1");
  DBtran tran;
  for (const StampCase& c : kStamps) {
    SCOPED_TRACE(c.what);
    EchoTime echo(&tran);
    echo.setValues(c.value);
    // An impossible stamp must be refused when the input is bound, before the procedure runs.
    int rc = getOneRow(&echo);
    if (!c.accepted) {
      EXPECT_EQ(rc, DB_ERR_VALUE_RANGE) << echo.getErrorStr(rc);
      continue;
    }
    ASSERT_EQ(rc, 0) << echo.getErrorStr(rc);
    expectSameStamp(echo.getDataPtr()->stamp, c.value);
  }
}

}  // namespace
