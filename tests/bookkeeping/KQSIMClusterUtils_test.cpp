// The virtual-node map on a real database: the rows each operation adds, removes, counts or
// lists, its result codes, and the debug lines it leaves in the platform's default debug log.
#include "bookkeeping/KQSIMClusterUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "bookkeeping/LogReading.h"
#include "support/TestDatabase.h"

namespace {

using Lines = std::vector<std::string>;

// A debug line of the operation as the default debug log holds it after its stamp.
std::string line(const std::string& operation, const std::string& text) {
  // Matches the "level function text" form of debugLines, at level 1. A text that begins with a
  // blank gives two blanks after the operation name.
  return "1 KQSIMClusterUtils::" + operation + " " + text;
}

// Clients 1 to 12 exist; 3 and 4 are virtual nodes.
void addClients(TestDatabase& db) {
  // Every client is named "client-N", which the name checks of GetAllVMsMappedToAPM rely on.
  for (int id = 1; id <= 12; ++id) {
    db.exec("INSERT INTO APP_Client (id, name) VALUES (" + std::to_string(id) + ", 'client-" + std::to_string(id) +
            "')");
  }
  // Client 5 has a virtual-node property set to '0', so it counts as physical just like the
  // clients with no property row.
  db.exec("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal) VALUES "
          "(3, 'Is Virtual Node', '1'), (4, 'Is Virtual Node', '1'), (5, 'Is Virtual Node', '0')");
}

// The map's rows as "vm-pm", in key order.
std::vector<std::string> mapRows(TestDatabase& db) {
  // group_concat joins the ordered pairs with single blanks, for example "5-8 9-9".
  std::string rows = db.scalar(
      "SELECT group_concat(pair, ' ') FROM (SELECT VMClientId || '-' || PMClientId AS pair FROM APP_VMToPMMap "
      "ORDER BY VMClientId, PMClientId)");
  std::vector<std::string> out;
  // Splits on blanks: "5-8 9-9" gives {"5-8", "9-9"}. An empty string adds nothing.
  for (size_t start = 0; start < rows.size();) {
    size_t blank = rows.find(' ', start);
    if (blank == std::string::npos) blank = rows.size();
    out.push_back(rows.substr(start, blank - start));
    start = blank + 1;
  }
  return out;
}

// True when text starts with head and ends with tail.
bool framed(const std::string& text, const std::string& head, const std::string& tail) {
  // The size test comes first, so the tail offset text.size() - tail.size() cannot wrap around.
  return text.size() >= head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class KQSIMClusterUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { addClients(db); }

  // Runs the operation in a host transaction that is committed afterwards; the debug lines it
  // wrote.
  Lines run(const std::function<void(KQSIMClusterUtils&, DBtran*)>& operation) {
    // Deleting the debug log first means the returned lines come only from this operation.
    std::filesystem::remove(db.directory() + "/" + evfiles::kDefaultDebugFileName);
    DBtran tran;
    EXPECT_EQ(tran.startTran(), 0);
    KQSIMClusterUtils utils;
    operation(utils, &tran);
    // The commit makes the operation's changes visible to the map and count queries that run
    // afterwards.
    EXPECT_EQ(tran.commitTran(), 0);
    return debugLines(db.directory());
  }

  TestDatabase db;
};

TEST_F(KQSIMClusterUtilsTest, AddingAPairTwiceInsertsItOnce) {
  uint32_t first = 1;
  uint32_t second = 1;
  Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
    first = utils.AddEntryInVMPMMap(3, 5, 10, 20, tran);
    second = utils.AddEntryInVMPMMap(3, 5, 10, 20, tran);
  });
  // Both calls return 0. The second finds the row and logs it instead of inserting a duplicate.
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(second, 0u);
  EXPECT_EQ(mapRows(db), (std::vector<std::string>{"3-5"}));
  EXPECT_EQ(lines, Lines{line("AddEntryInVMPMMap",
                              " A row with VMClientId [3], PMClientId [5], AppType [10], LicType [20] is already present")});
}

// Each case gets its own database, because dropping a table or refusing inserts cannot be undone
// for the next case. No host transaction is started here.
TEST(KQSIMClusterUtilsFaults, AddingFailsOnAFailedInsertOrRead) {
  struct Case {
    const char* what;
    std::function<void(TestDatabase&)> fault;
    uint32_t code;
    std::string head;  // of the first line; the database's error text follows
    std::string tail;
  };
  const std::vector<Case> cases = {
      {"insert refused", [](TestDatabase& db) { db.failInserts("APP_VMToPMMap", "map insert refused"); }, 0x40001D5,
       "Failed to insert a record into APP_VMToPMMap table. Error : ", "map insert refused"},
      {"table gone", [](TestDatabase& db) { db.dropTable("APP_VMToPMMap"); }, 0x100000A,
       " obj::getOneRow() failed with error [", "]."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDatabase db;
    addClients(db);
    c.fault(db);
    DBtran tran;
    KQSIMClusterUtils utils;
    EXPECT_EQ(utils.AddEntryInVMPMMap(3, 5, 10, 20, &tran), c.code);
    Lines lines = debugLines(db.directory());
    // The database's error line comes first, then a line echoing the four parameters.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(framed(lines[0], line("AddEntryInVMPMMap", c.head), c.tail)) << lines[0];
    EXPECT_EQ(lines[1], line("AddEntryInVMPMMap", "Failed: Parameters passed: iVMClientId = [3], iPMClientId = [5], "
                                                  "iAppType = [10], iLicType = [20]"));
  }
}

TEST_F(KQSIMClusterUtilsTest, RemovingDeletesTheRowsOfThePositiveIds) {
  const std::string invalid = line("RemoveEntryInVMPMMap",
                                   "Invalid arguments passed. Both VMClientid and PMClientid passed are zero!");
  auto failed = [](int vm, int pm) {
    return line("RemoveEntryInVMPMMap",
                "Failed to remove the entry(ies) from simVMPMMap table: Parameters passed: iVMClientId = [" +
                    std::to_string(vm) + "], iPMClientId = [" + std::to_string(pm) + "], iAppType = [10], "
                    "iLicType = [20]");
  };
  struct Case {
    int vm;
    int pm;
    uint32_t code;
    Lines lines;
    std::vector<std::string> remaining;
  };
  // A zero or negative id drops out of the where clause. With 0 and 7 only PMClientId = 7 is used,
  // so rows 5-7 and 6-7 go. When neither id is positive nothing is deleted and the error code
  // comes back.
  const std::vector<Case> cases = {
      {0, 7, 0, {line("RemoveEntryInVMPMMap", "Where clause: [ PMClientId = 7]")}, {"5-8", "9-9"}},
      {5, 7, 0, {line("RemoveEntryInVMPMMap", "Where clause: [ VMClientId = 5 AND  PMClientId = 7]")},
       {"5-8", "6-7", "9-9"}},
      {5, 0, 0, {line("RemoveEntryInVMPMMap", "Where clause: [ VMClientId = 5]")}, {"6-7", "9-9"}},
      {4, 4, 0, {line("RemoveEntryInVMPMMap", "Where clause: [ VMClientId = 4 AND  PMClientId = 4]")},
       {"5-7", "5-8", "6-7", "9-9"}},
      {0, 0, 0x4000006, {invalid, failed(0, 0)}, {"5-7", "5-8", "6-7", "9-9"}},
      {-5, -7, 0x4000006, {invalid, failed(-5, -7)}, {"5-7", "5-8", "6-7", "9-9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vm) + ", " + std::to_string(c.pm));
    // The map is reset before each case, because run commits the previous case's deletions.
    db.exec("DELETE FROM APP_VMToPMMap; INSERT INTO APP_VMToPMMap VALUES (5, 7), (5, 8), (6, 7), (9, 9)");
    uint32_t code = 1;
    Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
      code = utils.RemoveEntryInVMPMMap(c.vm, c.pm, 10, 20, tran);
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(mapRows(db), c.remaining);
  }
}

TEST_F(KQSIMClusterUtilsTest, VirtualNodesOfAPhysicalNode) {
  // The row 7-3 names virtual node 3 as a physical node. The first case shows such rows are never
  // consulted for a virtual client.
  db.exec("INSERT INTO APP_VMToPMMap VALUES (3, 6), (4, 6), (7, 3)");
  const std::string nodata = line("GetListOfVMs", "openCursor for APP_VMToPMMap returned DB_NODATA.");
  struct Case {
    const char* what;
    int client;
    bool withTypes;
    uint32_t code;
    std::list<int> vms;
    Lines lines;
  };
  // Client 6 gives {3, 4} with code 0. Client 5 is physical but has no map rows, so the empty
  // cursor is reported as a failure with an error code.
  const std::vector<Case> cases = {
      {"virtual client: its own map rows are not read", 3, false, 0, {},
       {line("IsVirtualClient", "Client id [3] is a virtual node."),
        line("GetListOfVMs", "The passed in client id [3] is NOT a physical node. No need to look for virtual nodes.")}},
      {"physical client with virtual nodes", 6, false, 0, {3, 4},
       {line("IsVirtualClient", "Client id [6] is a physical node."),
        line("GetListOfVMs", "fetchCursor for APP_VMToPMMap returned DB_NODATA. So done getting all entries from the "
                             "APP_VMToPMMap table.")}},
      {"physical client without map rows", 5, false, 0x40001CF, {},
       {line("IsVirtualClient", "Client id [5] is a physical node."), nodata,
        line("GetListOfVMs", "Failed: Parameters passed: iPhysicalClientId = [5]")}},
      {"the same with agent and licence type", 5, true, 0x40001CF, {},
       {line("IsVirtualClient", "Client id [5] is a physical node."), nodata,
        line("GetListOfVMs", "Failed: Parameters passed: iPhysicalClientId = [5], AppType [10], LicType [20]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t code = 1;
    // Starting from {99} shows the list is emptied in every case, including the early return for a
    // virtual client.
    std::list<int> vms = {99};
    Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
      code = c.withTypes ? utils.GetListOfVMs(c.client, 10, 20, vms, tran) : utils.GetListOfVMs(c.client, vms, tran);
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(vms, c.vms);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(KQSIMClusterUtilsTest, RowCountTakesOnlyPlainNamesAndIntegerComparisons) {
  db.exec("INSERT INTO APP_VMToPMMap VALUES (3, 7), (4, 7), (4, 8)");
  auto parameters = [](const std::string& table, const std::string& condition) {
    return line("GetRowCount", "Parameters passed: cstrFrom = [" + table + "], cstrWhere = [" + condition + "] ");
  };
  struct Case {
    const char* table;
    const char* condition;
    uint32_t code;
    int count;
    Lines lines;
  };
  // Only a plain table name and integer comparisons joined by AND are taken. An OR, a quoted
  // literal, a semicolon or a blank in the table name is refused before any query, with the same
  // code a database failure gives.
  const std::vector<Case> cases = {
      {"APP_VMToPMMap", "PMClientId = 7", 0, 2, {}},
      {"APP_VMToPMMap", "VMClientId = 4 AND PMClientId > 7", 0, 1, {}},
      {"APP_VMToPMMap", "PMClientId = 12", 0, 0, {}},
      // Refused texts reach no query: the parameters line alone.
      {"APP_VMToPMMap", "PMClientId = 7 OR 1 = 1", 0x100000A, 0,
       {parameters("APP_VMToPMMap", "PMClientId = 7 OR 1 = 1")}},
      {"APP_VMToPMMap", "PMClientId = '7'", 0x100000A, 0, {parameters("APP_VMToPMMap", "PMClientId = '7'")}},
      {"APP_VMToPMMap; DELETE FROM APP_Client", "PMClientId = 7", 0x100000A, 0,
       {parameters("APP_VMToPMMap; DELETE FROM APP_Client", "PMClientId = 7")}},
      {"APP VMToPMMap", "PMClientId = 7", 0x100000A, 0, {parameters("APP VMToPMMap", "PMClientId = 7")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " / " + c.condition);
    uint32_t code = 1;
    int count = -1;
    Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
      code = utils.GetRowCount(c.table, c.condition, count, tran);
    });
    EXPECT_EQ(code, c.code);
    // count starts at -1 and ends at 0 even for refused texts, so it is reset before the check.
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(lines, c.lines);
  }
  // All 12 clients remain, so the refused DELETE text never ran.
  EXPECT_EQ(db.count("APP_Client"), 12);

  // A text that is taken does reach the database, and its failure is told as such.
  int count = -1;
  Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
    EXPECT_EQ(utils.GetRowCount("NoSuchTable", "a = 1", count, tran), 0x100000Au);
  });
  // A text that passes the check but fails at the database gives the error line before the
  // parameters line. A refused text gives only the parameters line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(framed(lines[0], line("GetRowCount", " SimGetRowCount::openCursor() failed with error ["), "]."))
      << lines[0];
  EXPECT_EQ(lines[1], parameters("NoSuchTable", "a = 1"));
}

TEST_F(KQSIMClusterUtilsTest, AssociationsAreCountedUnderTheConditionOfThePositiveIds) {
  db.exec("INSERT INTO APP_VMToPMMap VALUES (3, 7), (4, 7), (4, 8)");
  struct Case {
    int vm;
    int pm;
    const char* condition;
    int count;
  };
  // The condition uses only the positive ids. With vm 0 it starts with two blanks, and with both 0
  // it is empty and counts all three rows.
  const std::vector<Case> cases = {
      {0, 7, "  PMClientId = 7", 2},
      {4, 8, "VMClientId = 4 AND  PMClientId = 8", 1},
      {4, 0, "VMClientId = 4", 2},
      {3, 8, "VMClientId = 3 AND  PMClientId = 8", 0},
      {0, 0, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    uint32_t code = 1;
    int count = -1;
    Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
      // The second and third arguments, 11 and 12, never appear in the condition.
      code = utils.IsAssociationPresent(c.vm, 11, 12, c.pm, count, tran);
    });
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(count, c.count);
    // A count below 1 is reported as "no associations" instead of as a number.
    std::string summary = c.count < 1 ? "This where clause [" + std::string(c.condition) +
                                            "] on APP_VMToPMMap table returned no associations."
                                      : "This where clause [" + std::string(c.condition) +
                                            "] on APP_VMToPMMap table returned [" + std::to_string(c.count) +
                                            "] associations.";
    EXPECT_EQ(lines, (Lines{line("IsAssociationPresent", c.condition), line("IsAssociationPresent", summary)}));
  }
}

TEST_F(KQSIMClusterUtilsTest, VirtualNodesOfAPhysicalNodeTakeTheSecondAndThirdInputsSwapped) {
  // The stored procedure takes (physical node, agent type, licence type) and echoes the types.
  db.exec("INSERT INTO APP_VMToPMMap VALUES (10, 1), (11, 1), (12, 2)");
  std::list<SimGetAllVMsMappedToAPM_t> rows;
  uint32_t code = 1;
  Lines lines = run([&](KQSIMClusterUtils& utils, DBtran* tran) {
    // Called with (1, 2, 3), the rows come back with AppType 3 and LicType 2. The procedure only
    // echoes the types, so the second and third inputs must reach it swapped.
    code = utils.GetAllVMsMappedToAPM(1, 2, 3, rows, tran);
  });
  EXPECT_EQ(code, 0u);
  // Physical node 1 hosts virtual nodes 10 and 11. Row 12-2 belongs to node 2 and is left out.
  ASSERT_EQ(rows.size(), 2u);
  int vm = 10;
  for (const SimGetAllVMsMappedToAPM_t& row : rows) {
    EXPECT_EQ(row.out_VMClientId, vm);
    EXPECT_EQ(std::string(row.out_VMName), "client-" + std::to_string(vm));
    EXPECT_EQ(row.out_PMClientId, 1);
    EXPECT_EQ(std::string(row.out_PMName), "client-1");
    EXPECT_EQ(row.out_AppType, 3);
    EXPECT_EQ(row.out_LicType, 2);
    ++vm;
  }
  // One "Adding" line per kept row, with out_Id numbering the rows from 1.
  EXPECT_EQ(lines, (Lines{line("GetAllVMsMappedToAPM", "Adding: out_Id [1], out_VMClientId [10], out_PMClientId [1], "
                                                       "out_AppType [3], out_LicType [2]"),
                          line("GetAllVMsMappedToAPM", "Adding: out_Id [2], out_VMClientId [11], out_PMClientId [1], "
                                                       "out_AppType [3], out_LicType [2]")}));
}

TEST(KQSIMClusterUtilsFaults, AReadErrorEndsAFullScanWithReadFailedAndKeepsWhatWasRead) {
  struct Case {
    const char* what;
    std::function<void(TestDatabase&)> fault;
    // Runs the operation; the number of rows, ids or associations it kept.
    std::function<uint32_t(KQSIMClusterUtils&, DBtran*, size_t&)> operation;
    size_t kept;
    std::string object;
  };
  auto dropMap = [](TestDatabase& db) { db.dropTable("APP_VMToPMMap"); };
  auto associations = [](KQSIMClusterUtils& utils, DBtran* tran, size_t& kept) {
    int count = -1;
    uint32_t code = utils.IsAssociationPresent(3, 0, 0, 0, count, tran);
    // The count is 0 after the failure, not -1, so it was reset before the read broke off.
    kept = static_cast<size_t>(count);
    return code;
  };
  auto virtualNodes = [](KQSIMClusterUtils& utils, DBtran* tran, size_t& kept) {
    std::list<SimGetAllVMsMappedToAPM_t> rows;
    uint32_t code = utils.GetAllVMsMappedToAPM(6, 0, 0, rows, tran);
    kept = rows.size();
    return code;
  };
  auto physicalNodes = [](KQSIMClusterUtils& utils, DBtran* tran, size_t& kept) {
    std::list<int> ids;
    uint32_t code = utils.GetAllPMsMappedToOnlyAVM(3, 0, ids, tran);
    kept = ids.size();
    return code;
  };
  // The third row of the physical nodes of virtual node 3 fails to compute.
  auto failOnThirdRow = [](TestDatabase& db) {
    // PMClientId values below 9 pass through. For 9, abs of the smallest 64-bit integer makes
    // SQLite raise an integer-overflow error. Virtual node 3's rows 6, 7 and 9 therefore yield two
    // ids before the third fetch fails.
    db.addProcedure("simGetAllPMsMappedToOnlyAVM",
                    "SELECT CASE WHEN PMClientId < 9 THEN PMClientId ELSE abs(-9223372036854775807 - 1) END "
                    "FROM APP_VMToPMMap WHERE VMClientId = ?1 ORDER BY PMClientId");
  };
  const std::vector<Case> cases = {
      {"IsAssociationPresent, table gone", dropMap, associations, 0, "APP_VMToPMMap"},
      {"GetAllVMsMappedToAPM, table gone", dropMap, virtualNodes, 0, "SimGetAllVMsMappedToAPM"},
      {"GetAllPMsMappedToOnlyAVM, table gone", dropMap, physicalNodes, 0, "SimGetAllPMsMappedToOnlyAVM"},
      {"GetAllPMsMappedToOnlyAVM, third row fails", failOnThirdRow, physicalNodes, 2, "SimGetAllPMsMappedToOnlyAVM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDatabase db;
    addClients(db);
    // Virtual node 3 has three physical nodes, so the failing case keeps 2.
    db.exec("INSERT INTO APP_VMToPMMap VALUES (3, 6), (3, 7), (3, 9), (4, 6)");
    c.fault(db);
    DBtran tran;
    KQSIMClusterUtils utils;
    // Starting at 99 shows that each operation sets the kept number itself, 0 included.
    size_t kept = 99;
    EXPECT_EQ(c.operation(utils, &tran, kept), 0x100000Au);
    EXPECT_EQ(kept, c.kept);
    Lines lines = debugLines(db.directory());
    ASSERT_FALSE(lines.empty());
    // The last debug line names the object whose getNextRow failed.
    EXPECT_NE(lines.back().find(" " + c.object + ": getNextRow() failed with error ["), std::string::npos)
        << lines.back();
  }
}

}  // namespace
