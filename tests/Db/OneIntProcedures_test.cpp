// The three procedures that take one int: their result rows from a body in the database in
// bound and text mode, the room text mode reserves, and one bound input however often set.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Db/Proc/RptSaveStorageUsage.h"
#include "Db/Proc/SetFRRepSetMaxConsistPts.h"
#include "Db/Proc/simGetVersionOfClient.h"
#include "support/TestDatabase.h"

namespace {

// simGetVersionOfClient(client id): the release of the client.
struct VersionOfClientCase {
  using Wrapper = SimGetVersionOfClient;
  // The name under which the fixture registers the body that the wrapper calls.
  static constexpr const char* name = "simGetVersionOfClient";
  // ?1 is the one int input. Client 7 joins release 11, giving the 32-character release text, the
  // build number as text and the release id.
  static constexpr const char* body =
      "SELECT r.\"release\", CAST(r.buildNum AS TEXT), r.id FROM APP_Client c "
      "JOIN simAllVedrumRel r ON r.id = c.releaseId WHERE c.id = ?1";
  static void prepare(TestDatabase& db) {
    // Client 8 maps to another release, so a WHERE that ignored the input could return the wrong
    // row.
    db.exec("INSERT INTO simAllVedrumRel VALUES (11, '" + std::string(32, 'r') + "', 1234), (12, 'other', 5)");
    db.exec("INSERT INTO APP_Client (id, name, releaseId) VALUES (7, 'seven', 11), (8, 'eight', 12)");
  }
  static constexpr int input = 7;
  static void check(TestDatabase&, const SimGetVersionOfClient_t& row) {
    EXPECT_EQ(std::string(row.o_release), std::string(32, 'r'));
    EXPECT_STREQ(row.o_buildId, "1234");
    EXPECT_EQ(row.o_releaseID, 11);
  }
};

// SetFRRepSetMaxConsistPts(maximum): sets it on every replication set; 0 and no text when done.
struct MaxConsistPtsCase {
  using Wrapper = SetFRRepSetMaxConsistPts;
  static constexpr const char* name = "SetFRRepSetMaxConsistPts";
  // The update runs only for a positive input. The select then returns 0 and an empty text, or 1
  // and a message otherwise.
  static constexpr const char* body =
      "UPDATE FRRepSet SET maxConsistPts = ?1 WHERE ?1 > 0; "
      "SELECT CASE WHEN ?1 > 0 THEN 0 ELSE 1 END, CASE WHEN ?1 > 0 THEN '' ELSE 'not a maximum: ' || ?1 END";
  static void prepare(TestDatabase& db) {
    db.exec("CREATE TABLE FRRepSet (id INTEGER PRIMARY KEY, maxConsistPts INTEGER)");
    db.exec("INSERT INTO FRRepSet VALUES (1, 3), (2, 4)");
  }
  static constexpr int input = 9;
  static void check(TestDatabase& db, const SetFRRepSetMaxConsistPts_t& row) {
    EXPECT_EQ(row.retVal, 0);
    EXPECT_STREQ(row.errString, "");
    // Both seeded rows, which held 3 and 4, must now hold 9.
    EXPECT_EQ(db.count("FRRepSet", "maxConsistPts = 9"), 2);
  }
};

// RptSaveStorageUsage(input): the body echoes its input, so the test sees what arrived.
struct SaveStorageUsageCase {
  using Wrapper = RptSaveStorageUsage;
  static constexpr const char* name = "RptSaveStorageUsage";
  // Echoing ?1 shows which value the wrapper actually passed.
  static constexpr const char* body = "SELECT ?1";
  static void prepare(TestDatabase&) {}
  static constexpr int input = -5;
  static void check(TestDatabase&, const RptSaveStorageUsage_t& row) { EXPECT_EQ(row.retVal, -5); }
};

// Before each test the fixture registers the case's body and seeds its tables. TearDown sets bound
// mode back so that text mode set by one test does not reach the next.
template <class Case>
class OneIntProcedure : public ::testing::Test {
 protected:
  void SetUp() override {
    db.addProcedure(Case::name, Case::body);
    Case::prepare(db);
  }
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

using Procedures = ::testing::Types<VersionOfClientCase, MaxConsistPtsCase, SaveStorageUsageCase>;
TYPED_TEST_SUITE(OneIntProcedure, Procedures);

TYPED_TEST(OneIntProcedure, TheBodyRunsWithTheInputInBoundAndTextMode) {
  using Case = TypeParam;
  // In bound mode the input is bound and the call text stays empty. In text mode the input is
  // formatted into the call text.
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    DBtable::b_newDBBase = bound;
    DBtran tran;
    typename Case::Wrapper proc(&tran);
    proc.setValues(Case::input);
    EXPECT_EQ(proc.getCallText(), bound ? "" : std::to_string(Case::input));
    int state = 0;
    // getNextRow returns 0 while it yields a row and 100 once no row is left.
    int rc = getNextRow(&proc, &state);
    ASSERT_EQ(rc, 0) << proc.getErrorStr(rc);
    Case::check(this->db, *proc.getDataPtr());
    EXPECT_EQ(getNextRow(&proc, &state), 100) << "one result row";
  }
}

// INT_MIN is 11 characters, the longest int text. The wrapper reserves 14 characters for it, so 14
// fit and 15 are refused. A shorter later value does not shrink the reserve.
TYPED_TEST(OneIntProcedure, TextModeReservesFourteenForTheOneInt) {
  DBtable::b_newDBBase = false;
  DBtran tran;
  typename TypeParam::Wrapper proc(&tran);
  proc.setValues(INT_MIN);
  EXPECT_EQ(proc.getCallText(), "-2147483648") << "the longest int text fits";
  EXPECT_EQ(proc.CallDBsprintfWrapper("%s", std::string(14, '1').c_str()), 0);
  proc.setValues(-5);
  EXPECT_EQ(proc.getCallText(), "-5");
  EXPECT_NE(proc.CallDBsprintfWrapper("%s", std::string(15, '1').c_str()), 0);
}

// The second setValues replaces the first bound input, so the body sees Case::input and the check
// passes.
TYPED_TEST(OneIntProcedure, ASecondSetValuesLeavesOnlyItsOwnInputBound) {
  using Case = TypeParam;
  DBtran tran;
  typename Case::Wrapper proc(&tran);
  proc.setValues(Case::input + 1000);
  proc.setValues(Case::input);
  ASSERT_EQ(getOneRow(&proc), 0);
  Case::check(this->db, *proc.getDataPtr());

  // A body that asks for a second input finds none.
  this->db.addProcedure(Case::name, "SELECT ?2");
  // Swapping in a body that reads ?2 fails with a missing input, so exactly one input is bound.
  EXPECT_EQ(getOneRow(&proc), DB_ERR_MISSING_INPUT);
}

}  // namespace
