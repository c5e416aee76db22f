// Job-activity seeding on a real database: the rows each operation writes or removes, what a
// failing row costs, how failures are reported, and where the default ids come from.
#include "bookkeeping/populateactivity.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bookkeeping/LogReading.h"
#include "support/TestDatabase.h"

namespace {

// Integer columns of one job-action row; by default (clientId, mediaAgentID, appType, opType).
using Row = std::vector<int>;

// The central server's agent types in the order it seeds them.
const std::vector<int> kServerAgentTypes = {
    1,  9,  8,  12, 10, 11, 4,  16, 13, 7,  6,  15, 14, 19, 20, 17, 18, 21, 2,  22, 23, 25, 27, 31, 29, 24,
    32, 33, 34, 35, 38, 36, 3,  40, 41, 44, 46, 42, 43, 45, 48, 47, 50, 52, 51, 37, 62, 54, 53, 55, 56, 59,
    60, 57, 58, 61, 79, 63, 64, 65, 66, 67, 68, 69, 70, 71, 73, 75, 76, 5,  74, 72, 77, 78, 82, 93, 128, 126};

// Every row populateServer writes, in order.
std::vector<Row> serverRows() {
  // Ten rows with agent type 0 come first, one per operation type, in the listed order.
  std::vector<Row> rows;
  for (int op : {1, 4, 5, 57, 10, 13, 28, 31, 32, 53}) rows.push_back({1, 1, 0, op});
  for (int type : kServerAgentTypes) {
    // Type 93 gets a single row with operation 57. Every other type gets a row for 4 and then one
    // for 5. For the 78 types that makes 10 + 77×2 + 1 = 165 rows.
    if (type == 93) {
      rows.push_back({1, 1, 93, 57});
    } else {
      rows.push_back({1, 1, type, 4});
      rows.push_back({1, 1, type, 5});
    }
  }
  return rows;
}

class PopulateActivityTest : public ::testing::Test {
 protected:
  // Runs the operations inside a host transaction and commits whatever they left.
  void inHostTransaction(const std::function<void(PopulateActivity&)>& operations) {
    DBtran tran;
    // ASSERT in a void helper ends only this helper on failure, not the whole test.
    ASSERT_EQ(tran.startTran(), 0);
    {
      PopulateActivity activity(&tran);
      // The block ends the activity's lifetime before commitTran runs.
      operations(activity);
    }
    ASSERT_EQ(tran.commitTran(), 0);
  }

  // The committed job-action rows in the order they were written.
  std::vector<Row> rows(const std::string& columns = "clientId, mediaAgentID, appType, opType") {
    sqlite3* connection = nullptr;
    // A separate read-only connection sees only committed rows. ORDER BY rowid returns them in the
    // order they were inserted.
    EXPECT_EQ(sqlite3_open_v2(db.path().c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "SELECT " + columns + " FROM JMJobAction ORDER BY rowid";
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    std::vector<Row> out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      Row row;
      // sqlite3_column_int reads a NULL column as 0.
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(sqlite3_column_int(stmt, c));
      out.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(connection);
    return out;
  }

  // The central server's own application row, so that the default ids are 77 and 9.
  void addCentralServerApplication() {
    db.exec("INSERT INTO APP_Application (id, clientId, appTypeId, instance) VALUES (5, 1, 2, 3), (77, 1, 1000, 9)");
  }

  // An insert of a job-action row with this agent type and operation type fails in the database.
  void failInsertOf(int appType, int opType) {
    // RAISE(ABORT) fails only the one matching insert. Its message is what the log line must
    // carry.
    db.exec("CREATE TRIGGER fail_one BEFORE INSERT ON JMJobAction WHEN NEW.appType = " + std::to_string(appType) +
            " AND NEW.opType = " + std::to_string(opType) + " BEGIN SELECT RAISE(ABORT, 'row refused by test'); END");
  }

  std::string logPath(const char* name) const { return db.directory() + "/" + name; }

  TestDatabase db;
};

TEST_F(PopulateActivityTest, PopulateServerWritesEveryRowInOrderWithActionTwoAndTheDefaultIds) {
  addCentralServerApplication();
  bool result = false;
  inHostTransaction([&](PopulateActivity& activity) { result = activity.populateServer(); });

  EXPECT_TRUE(result);
  std::vector<Row> expected = serverRows();
  ASSERT_EQ(expected.size(), 165u);
  EXPECT_EQ(rows(), expected);
  EXPECT_EQ(db.count("JMJobAction", "action <> 2"), 0);
  // All 165 rows carry the default ids that come from the central server's application rows.
  EXPECT_EQ(db.count("JMJobAction", "appId = 77 AND instanceID = 9"), 165);
  EXPECT_EQ(db.count("JMJobAction", "clientGroupId <> 0 OR enableTimeZone <> 0 OR enableTime <> 0 OR "
                                    "UNCenableTime <> 0 OR reason <> ''"),
            0);
  EXPECT_TRUE(readLines(logPath("populateServer.txt")).empty()) << "nothing failed, nothing logged";
}

TEST_F(PopulateActivityTest, AFailingRowCostsOneLogLineAndWhatItsOperationStillHadToWrite) {
  const std::vector<Row> all = serverRows();
  struct Case {
    const char* what;
    Row failing;
    bool result;
    const char* function;
    std::vector<Row> written;
  };
  std::vector<Row> withoutType9;
  for (const Row& r : all) {
    if (r[2] != 9) withoutType9.push_back(r);
  }
  // When the fifth server row (operation 10) fails, populateServer stops and returns false,
  // keeping the four rows before it. When agent type 9's operation-4 row fails, that type also
  // loses its operation-5 row, later types are still seeded, and the result is true. The failure
  // is logged under the helper's name.
  const std::vector<Case> cases = {
      {"fifth server row: nothing after it", {1, 1, 0, 10}, false, "PopulateActivity:populateServer",
       std::vector<Row>(all.begin(), all.begin() + 4)},
      {"first row of agent type 9: its second row lost, later types seeded", {1, 1, 9, 4}, true,
       "PopulateActivity:populateSvrApptype", withoutType9},
  };
  addCentralServerApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the rows, the trigger and the log, so each case sees only its own failure.
    db.exec("DELETE FROM JMJobAction; DROP TRIGGER IF EXISTS fail_one");
    std::filesystem::remove(logPath("populateServer.txt"));
    failInsertOf(c.failing[2], c.failing[3]);

    // Starting from the opposite of the expected value makes a result that is never assigned fail
    // the check.
    bool result = !c.result;
    inHostTransaction([&](PopulateActivity& activity) { result = activity.populateServer(); });

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(rows(), c.written);
    std::vector<std::string> lines = linesAfterStamp(logPath("populateServer.txt"));
    ASSERT_EQ(lines.size(), 1u);
    // The log line is "function@machine", then the fixed error prefix, then the database's own
    // text.
    const std::string head = std::string(c.function) + "@" + machineName() +
                             " Event Critical Database Error; JMJobAction Table; Error = ";
    EXPECT_EQ(lines[0].substr(0, head.size()), head);
    EXPECT_NE(lines[0].find("row refused by test"), std::string::npos) << "the database's error text";
  }
}

TEST_F(PopulateActivityTest, CleanOperationsDeleteExactlyTheirRows) {
  const std::vector<Row> seeded = {{1, 1, 0, 4}, {1, 1, 9, 4}, {1, 1, 9, 5}, {1, 1, 8, 4}, {5, 1, 0, 4},
                                   {5, 1, 9, 4}, {5, 2, 0, 4}, {6, 1, 9, 4}, {1, 7, 0, 8}, {1, 8, 0, 8}};
  using Operation = std::function<bool(PopulateActivity&, KQDqvEvMgr*, EvEvent*)>;
  struct Case {
    const char* what;
    Operation operation;
    std::vector<Row> removed;
  };
  // Each clean removes only its rows. cleanServer leaves client 1's type-9 rows and media-agent
  // rows. cleanClient 5 keeps 5-2-0-4 from another media agent. A clean that matches nothing still
  // returns true.
  const std::vector<Case> cases = {
      {"cleanServer", [](PopulateActivity& a, KQDqvEvMgr* log, EvEvent*) { return a.cleanServer(log); },
       {{1, 1, 0, 4}}},
      {"cleanSvrApptype 9", [](PopulateActivity& a, KQDqvEvMgr* log, EvEvent*) { return a.cleanSvrApptype(log, 9); },
       {{1, 1, 9, 4}, {1, 1, 9, 5}}},
      {"cleanClient 5", [](PopulateActivity& a, KQDqvEvMgr*, EvEvent* ev) { return a.cleanClient(ev, 5); },
       {{5, 1, 0, 4}, {5, 1, 9, 4}}},
      {"cleanClientApptype 5, 9",
       [](PopulateActivity& a, KQDqvEvMgr*, EvEvent* ev) { return a.cleanClientApptype(ev, 5, 9); }, {{5, 1, 9, 4}}},
      {"cleanMediaAgent 7", [](PopulateActivity& a, KQDqvEvMgr*, EvEvent* ev) { return a.cleanMediaAgent(ev, 7); },
       {{1, 7, 0, 8}}},
      {"cleanMediaAgent 99 matches nothing",
       [](PopulateActivity& a, KQDqvEvMgr*, EvEvent* ev) { return a.cleanMediaAgent(ev, 99); }, {}},
      {"cleanClient 7 matches nothing",
       [](PopulateActivity& a, KQDqvEvMgr*, EvEvent* ev) { return a.cleanClient(ev, 7); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db.exec("DELETE FROM JMJobAction");
    // The seed is rewritten before each case, because every clean commits its deletions.
    for (const Row& r : seeded) {
      db.exec("INSERT INTO JMJobAction (clientId, mediaAgentID, appType, opType, action) VALUES (" +
              std::to_string(r[0]) + ", " + std::to_string(r[1]) + ", " + std::to_string(r[2]) + ", " +
              std::to_string(r[3]) + ", 2)");
    }
    KQDqvEvMgr log;
    log.setEventInfo(db.directory().c_str(), "clean.log");
    EvEvent event;
    bool result = false;
    inHostTransaction([&](PopulateActivity& activity) { result = c.operation(activity, &log, &event); });

    EXPECT_TRUE(result);
    std::vector<Row> remaining;
    for (const Row& r : seeded) {
      if (std::find(c.removed.begin(), c.removed.end(), r) == c.removed.end()) remaining.push_back(r);
    }
    EXPECT_EQ(rows(), remaining);
    // A successful clean writes nothing to the log and raises no event.
    EXPECT_TRUE(readLines(logPath("clean.log")).empty());
    EXPECT_TRUE(eventLines(db.directory()).empty());
  }
}

TEST_F(PopulateActivityTest, AFailingDeleteIsLoggedOrRaisedAsMajorEvent) {
  db.exec("INSERT INTO JMJobAction (clientId, mediaAgentID, appType, opType) VALUES (1, 1, 0, 4), (5, 1, 0, 4)");
  db.failDeletes("JMJobAction", "delete refused by test");
  KQDqvEvMgr log;
  log.setEventInfo(db.directory().c_str(), "clean.log");
  EvEvent event;
  bool server = true;
  bool client = true;
  inHostTransaction([&](PopulateActivity& activity) {
    server = activity.cleanServer(&log);
    client = activity.cleanClient(&event, 5);
  });

  // A refused delete makes both flavours return false, and both rows survive.
  EXPECT_FALSE(server);
  EXPECT_FALSE(client);
  EXPECT_EQ(db.count("JMJobAction"), 2);

  std::vector<std::string> logLines = linesAfterStamp(logPath("clean.log"));
  ASSERT_EQ(logLines.size(), 1u);
  const std::string head = "PopulateActivity:cleanServer@" + machineName() +
                           " Event Critical Database Error; JMJobAction Table; Error = ";
  EXPECT_EQ(logLines[0].substr(0, head.size()), head);
  EXPECT_NE(logLines[0].find("delete refused by test"), std::string::npos);

  std::vector<std::string> events = eventLines(db.directory());
  ASSERT_EQ(events.size(), 1u);
  // The log-manager flavour writes a log line. The event flavour instead raises a single Major
  // event with two text arguments: the table name and then the error text.
  const std::string raised = "Major 0x13000098 0 0 locale=0 11:\"JMJobAction\" 11:\"";
  EXPECT_EQ(events[0].substr(0, raised.size()), raised);
  std::string errorText = events[0].substr(raised.size());
  EXPECT_NE(errorText.find("delete refused by test"), std::string::npos);
  // The only quote after the prefix is the closing one. That proves the error text holds no quote
  // and no third argument follows.
  EXPECT_EQ(errorText.find('"'), errorText.size() - 1) << "exactly two text arguments";
}

TEST_F(PopulateActivityTest, WithoutTheCentralServerApplicationRowsGetZeroAndTheNextRowLooksAgain) {
  EvEvent event;
  // With no central server application row, this media-agent row gets 0 for both ids.
  inHostTransaction([&](PopulateActivity& activity) { EXPECT_TRUE(activity.populateMediaAgent(&event, 7)); });
  addCentralServerApplication();
  inHostTransaction([&](PopulateActivity& activity) { EXPECT_TRUE(activity.populateMediaAgent(&event, 8)); });

  // The second row finds 77 and 9, so a failed lookup is not kept for later rows.
  EXPECT_EQ(rows("mediaAgentID, appId, instanceID, action"), (std::vector<Row>{{7, 0, 0, 2}, {8, 77, 9, 2}}));
}

TEST_F(PopulateActivityTest, DidizediIdIsThePlatformsOrMinusOneWithALogLine) {
  struct Case {
    long long domainId;
    bool withLog;
    int result;
    std::vector<std::string> lines;
  };
  const std::string line = "PopulateActivity:getDidizediID@" + machineName() +
                           " Event Critical Could not get the Didizedi ID from the registry";
  // A domain id of 0 gives -1. Only the log-manager flavour writes its critical line. The event
  // flavour writes nothing to that log.
  const std::vector<Case> cases = {
      {42, true, 42, {}},
      {42, false, 42, {}},
      {0, true, -1, {line}},
      {0, false, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.domainId) + (c.withLog ? " log flavour" : " event flavour"));
    // Registers the instance with this case's domain id, which getDidizediID returns when it is
    // not 0.
    kqstandin::registerInstance({TestDatabase::kInstanceName, db.directory(), c.domainId, db.path()});
    std::filesystem::remove(logPath("didizedi.log"));
    KQDqvEvMgr log;
    log.setEventInfo(db.directory().c_str(), "didizedi.log");
    EvEvent event;
    DBtran tran;
    PopulateActivity activity(&tran);
    EXPECT_EQ(c.withLog ? activity.getDidizediID(&log) : activity.getDidizediID(&event), c.result);
    EXPECT_EQ(linesAfterStamp(logPath("didizedi.log")), c.lines);
  }
}

TEST_F(PopulateActivityTest, FailuresWithoutALogManagerOrEventReportNothing) {
  // Dropping the table makes every insert and delete below fail.
  db.dropTable("JMJobAction");
  DBtran tran;
  ASSERT_EQ(tran.startTran(), 0);
  PopulateActivity activity(&tran);
  KQDqvEvMgr* noLog = nullptr;
  EvEvent* noEvent = nullptr;
  EXPECT_FALSE(activity.populateSvrApptype(noLog, 9));
  EXPECT_FALSE(activity.cleanServer(noLog));
  EXPECT_FALSE(activity.populateClient(noEvent, 5));
  EXPECT_FALSE(activity.cleanClient(noEvent, 5));
  EXPECT_FALSE(activity.insertJobActionData("PopulateActivity:test", noLog));
  EXPECT_FALSE(activity.deleteJobActionData(noEvent));
  kqstandin::registerInstance({TestDatabase::kInstanceName, db.directory(), 0, db.path()});
  EXPECT_EQ(activity.getDidizediID(noLog), -1);
  // With null reporters, the failures leave no event and no debug line.
  EXPECT_TRUE(eventLines(db.directory()).empty());
  EXPECT_TRUE(debugLines(db.directory()).empty());
}

}  // namespace
