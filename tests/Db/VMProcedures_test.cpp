// The two virtual-node procedures: the room their values clause takes, and the rows of the
// two-input one in both modes (the three-input one's rows: tests/platform/DBprocedure_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Db/Proc/simGetAllPMsMappedToOnlyAVM.h"
#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "support/TestDatabase.h"

namespace {

class VMProceduresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.exec("INSERT INTO APP_Client (id, name) VALUES (5, 'pm-five'), (1, 'vm-one'), (2, 'vm-two')");
    db.exec("INSERT INTO APP_VMToPMMap VALUES (1, 5), (1, 6), (2, 6)");
  }
  // Puts bound mode back after each test, so a test that switches to text mode leaves the next
  // test in bound mode.
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

TEST_F(VMProceduresTest, TextModeReservesFourteenPerIntAndOnePerComma) {
  DBtable::b_newDBBase = false;
  DBtran tran;
  SimGetAllVMsMappedToAPM three(&tran);
  // Each value is INT_MIN, the widest int at 11 characters. It is written as -2147483647 - 1 so
  // that the literal stays an int.
  three.setValues(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1);
  // At 14 characters per int plus one per comma, the three-input values clause has room for 3×14 +
  // 2 = 44 characters. A 44-character fill is accepted and 45 is refused, even with the widest
  // values set.
  EXPECT_EQ(three.CallDBsprintfWrapper("%s", std::string(44, '1').c_str()), 0);
  EXPECT_EQ(three.CallDBsprintfWrapper("%s", std::string(45, '1').c_str()), DB_ERR_TEXT_TOO_LONG);

  SimGetAllPMsMappedToOnlyAVM two(&tran);
  two.setValues(1, 0);
  // The two-input clause takes 2×14 + 1 = 29 characters, so 29 fits and 30 is refused.
  EXPECT_EQ(two.CallDBsprintfWrapper("%s", std::string(29, '1').c_str()), 0);
  EXPECT_EQ(two.CallDBsprintfWrapper("%s", std::string(30, '1').c_str()), DB_ERR_TEXT_TOO_LONG);
}

TEST_F(VMProceduresTest, PhysicalNodesOfOnlyOneVirtualNodeInBothModes) {
  // Both modes must give the same rows. The trace names the mode that failed.
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    DBtable::b_newDBBase = bound;
    DBtran tran;
    SimGetAllPMsMappedToOnlyAVM proc(&tran);
    proc.setValues(1, 0);
    std::vector<int> nodes;
    int state = 0;
    while (getNextRow(&proc, &state) == 0) nodes.push_back(proc.getDataPtr()->out_PMClientId);
    EXPECT_EQ(nodes, std::vector<int>{5}) << "6 also hosts virtual node 2";
  }
}

}  // namespace
