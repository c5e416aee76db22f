// Stored procedures (bodies kept in the database) and the T-SQL batches of cursors.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Db/KQBinding.h"
#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "support/TestDatabase.h"

namespace {

using Row = std::tuple<int, int, std::string, int, std::string, int, int>;

// Fetches rows while getNextRow returns 0, copying each row's out fields into a tuple. `end` keeps
// the code that stopped the loop; the tests expect 100 once the rows run out.
std::vector<Row> readAll(SimGetAllVMsMappedToAPM& proc, int& end) {
  std::vector<Row> rows;
  int state = 0;
  while ((end = getNextRow(&proc, &state)) == 0) {
    const SimGetAllVMsMappedToAPM_t& r = *proc.getDataPtr();
    rows.emplace_back(r.out_Id, r.out_VMClientId, r.out_VMName, r.out_PMClientId, r.out_PMName, r.out_AppType,
                      r.out_LicType);
  }
  return rows;
}

struct Count_t {
  int count = 0;
};

struct Name_t {
  int id = 0;
  // 257 bytes, matching the binding's string column.
  char name[257] = {};
};

// Objects of the test's own, declared with the server's binding pattern.
template <class Self, class R>
struct Declared {
  using Row = R;
  using Meta = KQRowMeta<Self>;
};

// Declared with a procedure name that the procedure table does not hold, so a call must fail with
// DB_ERR_NO_PROCEDURE.
struct NoSuchProcedure : Declared<NoSuchProcedure, Count_t> {
  static constexpr KQBindingDecl decl{.kind = DB_KIND_PROCEDURE,
                                      .className = "simNoSuchProcedure",
                                      .sqlName = "simNoSuchProcedure",
                                      .definition = "i|",
                                      .columns = "retVal",
                                      .version = "00000000000000000001",
                                      .header = "tests/platform/DBprocedure_test",
                                      .line = 1};
};

// A cursor whose two columns fill Name_t's id and name from a batch text set before each call.
struct ClientNameCursor : Declared<ClientNameCursor, Name_t> {
  static constexpr KQBindingDecl decl{.kind = DB_KIND_CURSOR,
                                      .className = "simClientName",
                                      .sqlName = "simClientName",
                                      .definition = "i|s257|",
                                      .columns = "ClientId, Name",
                                      .header = "tests/platform/DBprocedure_test",
                                      .line = 1};
};

// A cursor whose batch text comes from each case. It is called once before any text is set.
struct BatchCursor : Declared<BatchCursor, Count_t> {
  static constexpr KQBindingDecl decl{.kind = DB_KIND_CURSOR,
                                      .className = "SimBatch",
                                      .sqlName = "SimBatch",
                                      .definition = "i|",
                                      .columns = "rowCount",
                                      .header = "tests/platform/DBprocedure_test",
                                      .line = 1};
};

struct ClientName : KQBinding<ClientNameCursor> {
  using KQBinding::KQBinding;
  // Exposes the binding's null indicators, so a test can see that a column came back NULL.
  const long long* indicators() const { return m_indicators; }
};

class DBprocedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // VMs 1 and 2 map to PM 10. VM 3 maps to PM 11, which has no APP_Client row, so its PM name
    // comes back empty.
    db.exec("INSERT INTO APP_Client (id, name) VALUES (10, 'pm-ten'), (1, 'vm-one'), (2, 'vm-two'), (3, 'vm-three')");
    db.exec("INSERT INTO APP_VMToPMMap VALUES (2, 10), (1, 10), (3, 11)");
  }
  // b_newDBBase is static and the tests switch it, so it is set back to true for the tests that
  // follow.
  void TearDown() override { DBtable::b_newDBBase = true; }

  TestDatabase db;
};

TEST_F(DBprocedureTest, AProcedureGivesTheSameRowsInBoundAndTextMode) {
  const std::vector<Row> expected{{2, 1, "vm-one", 10, "pm-ten", 5, 6}, {1, 2, "vm-two", 10, "pm-ten", 5, 6}};
  // The same procedure and inputs run once in bound mode and once in text mode, and both must give
  // the same rows.
  for (bool bound : {true, false}) {
    DBtable::b_newDBBase = bound;
    DBtran tran;
    SimGetAllVMsMappedToAPM proc(&tran);
    proc.setValues(10, 5, 6);
    int end = 0;
    EXPECT_EQ(readAll(proc, end), expected) << (bound ? "bound" : "text");
    EXPECT_EQ(end, 100);
    // A second run with other inputs replaces the first.
    proc.setValues(11, 7, 8);
    // The inputs 11, 7, 8 give only VM 3, with an empty PM name.
    EXPECT_EQ(readAll(proc, end), (std::vector<Row>{{3, 3, "vm-three", 11, "", 7, 8}}));
  }
}

TEST_F(DBprocedureTest, TextModeTakesOnlyIntegersFromTheValuesClause) {
  DBtable::b_newDBBase = false;
  DBtran tran;
  SimGetAllVMsMappedToAPM proc(&tran);
  // Each clause is something other than three bare comma-separated integers. The cases are a
  // parenthesis, a second statement, an empty field, spaces, a hex literal and an overflowing
  // number. Each must be refused with DB_ERR_BAD_VALUES.
  for (const char* clause : {"10) OR (1=1", "10,5,6; DROP TABLE APP_Client", "10,,6", "10, 5, 6", "0x10,5,6",
                             "99999999999999999999,1,1"}) {
    proc.CallDBsprintfWrapper("%s", clause);
    int state = 0;
    EXPECT_EQ(getNextRow(&proc, &state), DB_ERR_BAD_VALUES) << clause;
  }
  // A single integer parses but leaves the body short of inputs.
  proc.CallDBsprintfWrapper("%d", 10);
  int state = 0;
  EXPECT_EQ(getNextRow(&proc, &state), DB_ERR_MISSING_INPUT) << "the body needs three inputs";

  // After valuesClauseCheck(5), the seven-character text "100,5,6" is refused at once. A later
  // fetch returns the same code.
  proc.valuesClauseCheck(5);
  EXPECT_EQ(proc.CallDBsprintfWrapper("%d,%d,%d", 100, 5, 6), DB_ERR_TEXT_TOO_LONG);
  state = 0;
  EXPECT_EQ(getNextRow(&proc, &state), DB_ERR_TEXT_TOO_LONG) << "nothing of a refused text is run";
  // APP_Client still has its four rows, so none of the refused texts changed the table.
  EXPECT_EQ(db.count("APP_Client"), 4);
}

TEST_F(DBprocedureTest, AMissingProcedureOrItsTableIsAnError) {
  DBtran tran;
  // The procedure's name is not in the procedure table.
  KQBinding<NoSuchProcedure> unknown(&tran);
  EXPECT_EQ(getOneRow(&unknown), DB_ERR_NO_PROCEDURE);

  // With KQProcedure dropped, looking up the body fails in SQLite, and the error text names the
  // table.
  db.dropTable("KQProcedure");
  SimGetAllVMsMappedToAPM proc(&tran);
  proc.setValues(10, 5, 6);
  int rc = getOneRow(&proc);
  EXPECT_GT(rc, DB_SQLITE_ERROR_BASE);
  EXPECT_NE(std::string(proc.getErrorStr(rc)).find("KQProcedure"), std::string::npos) << proc.getErrorStr(rc);
}

// Variables declared, set from a number and from a lookup, then selected.
const char* const kNameBatch =
    "SET NOCOUNT ON \n\tDECLARE @ClientId\tinteger \n\tDECLARE @Name\tvarchar(256) \n\t"
    "SET @ClientId  = %d \n\tSET @Name = (select name from APP_Client where id = @ClientId) \n\t"
    "select @ClientId, @Name \n\tSET NOCOUNT OFF";

TEST_F(DBprocedureTest, CursorBatchesRunWithSessionLinesSkippedAndVariablesBound) {
  DBtran tran;
  ClientName name(&tran);
  // The batch has %d replaced by the client id. Its SET NOCOUNT lines are skipped and its
  // variables are bound before the final select.
  name.CallDBsprintfWrapper(kNameBatch, 3);
  ASSERT_EQ(getOneRow(&name), 0);
  EXPECT_EQ(name.getDataPtr()->id, 3);
  EXPECT_STREQ(name.getDataPtr()->name, "vm-three");

  name.CallDBsprintfWrapper(kNameBatch, 42);
  // Client 42 does not exist, so @Name stays NULL. The name buffer comes back empty, and the
  // indicator of column 1 is -1.
  ASSERT_EQ(getOneRow(&name), 0) << "a lookup that finds nothing leaves its variable NULL";
  EXPECT_EQ(name.getDataPtr()->id, 42);
  EXPECT_STREQ(name.getDataPtr()->name, "");
  EXPECT_EQ(name.indicators()[1], -1);
}

TEST_F(DBprocedureTest, BatchStatementsThatCannotRunAreErrors) {
  DBtran tran;
  KQBinding<BatchCursor> cursor(&tran);
  // A cursor with no batch text set yet is refused with DB_ERR_NO_CALL_TEXT.
  EXPECT_EQ(getOneRow(&cursor), DB_ERR_NO_CALL_TEXT);
  struct Case {
    const char* batch;
    bool layerError;  // else SQLite's
  };
  // The first four batches break the layer's variable rules: an undeclared variable is set or
  // read, a DECLARE has an initialiser, or a DECLARE follows a statement. The last two reach
  // SQLite and fail there.
  for (Case c : {Case{"SET @Undeclared = 1 \n\tselect 1", true}, Case{"select @Undeclared", true},
                 Case{"DECLARE @v integer = 5 \n\tselect @v", true}, Case{"select 1 \n\tDECLARE @v integer", true},
                 Case{"SET ROWCOUNT 5 \n\tselect 1", false}, Case{"select count(*) from NoSuchTable", false}}) {
    cursor.CallDBsprintfWrapper("%s", c.batch);
    int rc = getOneRow(&cursor);
    if (c.layerError) {
      EXPECT_EQ(rc, DB_ERR_BAD_BATCH) << c.batch;
    } else {
      EXPECT_GT(rc, DB_SQLITE_ERROR_BASE) << c.batch;
    }
  }
}

}  // namespace
