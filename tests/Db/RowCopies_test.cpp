// The row copies of the job-action row and the virtual-node procedure's result row: bounds,
// termination and self-assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "Db/Tbl/JMJobAction.h"

namespace {

// Returns true when every byte from `from` to the array's end is NUL. Checks that a copy clears
// the whole tail, not just the terminator.
template <size_t N>
bool allNul(const char (&text)[N], size_t from = 0) {
  for (size_t i = from; i < N; ++i) {
    if (text[i] != '\0') return false;
  }
  return true;
}

// Gives each member a distinct value, with both times beyond 32 bits. The memcpy includes the
// terminator, so reason must hold reason.size()+1 bytes; 2048 characters need 2049.
void fillAction(JMJobAction_t& row, const std::string& reason) {
  row.clientId = 1;
  row.mediaAgentID = 2;
  row.appType = 3;
  row.opType = 4;
  row.action = 5;
  row.appId = 6;
  row.clientGroupId = 7;
  row.enableTimeZone = 8;
  row.enableTime = 1LL << 40;
  row.UNCenableTime = -(1LL << 41);
  row.instanceID = 11;
  std::memcpy(row.reason, reason.c_str(), reason.size() + 1);
}

// A 2048-character reason is copied whole, with its terminator at index 2048.
TEST(JMJobActionRow, AssignmentCopiesEveryMemberAndAReasonOfAtMost2048) {
  JMJobAction_t source;
  fillAction(source, std::string(2048, 'r'));
  JMJobAction_t target;
  EXPECT_EQ(&(target = source), &target);
  EXPECT_EQ(target.clientId, 1);
  EXPECT_EQ(target.mediaAgentID, 2);
  EXPECT_EQ(target.appType, 3);
  EXPECT_EQ(target.opType, 4);
  EXPECT_EQ(target.action, 5);
  EXPECT_EQ(target.appId, 6);
  EXPECT_EQ(target.clientGroupId, 7);
  EXPECT_EQ(target.enableTimeZone, 8);
  EXPECT_EQ(target.enableTime, 1LL << 40);
  EXPECT_EQ(target.UNCenableTime, -(1LL << 41));
  EXPECT_EQ(target.instanceID, 11);
  EXPECT_EQ(std::string(target.reason), std::string(2048, 'r'));
  EXPECT_EQ(target.reason[2048], '\0');

  // A shorter reason leaves nothing of the longer one behind.
  fillAction(source, "ten chars!");
  // After the 2048-character copy, a 10-character reason must leave bytes 10 onward all NUL.
  target = source;
  EXPECT_STREQ(target.reason, "ten chars!");
  EXPECT_TRUE(allNul(target.reason, 10));
}

// Assigning a row to itself must keep every member.
TEST(JMJobActionRow, SelfAssignmentKeepsTheRow) {
  JMJobAction_t row;
  fillAction(row, "keep me");
  JMJobAction_t& alias = row;
  row = alias;
  EXPECT_STREQ(row.reason, "keep me");
  EXPECT_EQ(row.enableTime, 1LL << 40);
}

// With a null transaction, setValues copies the row into the wrapper's own storage: same text,
// different address.
TEST(JMJobActionRow, SetValuesCopiesTheWholeRowIntoTheWrapper) {
  JMJobAction table(nullptr);
  JMJobAction_t source;
  fillAction(source, "why");
  table.setValues(&source);
  EXPECT_EQ(table.getDataPtr()->instanceID, 11);
  EXPECT_EQ(table.getDataPtr()->UNCenableTime, -(1LL << 41));
  EXPECT_STREQ(table.getDataPtr()->reason, "why");
  EXPECT_NE(table.getDataPtr()->reason, source.reason);
  EXPECT_STREQ(source.reason, "why") << "the source is unchanged";
}

// Default construction zeroes every number and every byte of both name buffers.
TEST(SimGetAllVMsMappedToAPMRow, AFreshRowIsAllZeroAndItsNamesAllNul) {
  SimGetAllVMsMappedToAPM_t row;
  EXPECT_EQ(row.out_Id, 0);
  EXPECT_EQ(row.out_VMClientId, 0);
  EXPECT_EQ(row.out_PMClientId, 0);
  EXPECT_EQ(row.out_AppType, 0);
  EXPECT_EQ(row.out_LicType, 0);
  EXPECT_TRUE(allNul(row.out_VMName));
  EXPECT_TRUE(allNul(row.out_PMName));
}

// The copy takes at most 510 name characters and always writes a terminator at index 510. VMName
// has 510 characters; PMName fills its whole buffer with no terminator and is still cut to 510.
TEST(SimGetAllVMsMappedToAPMRow, ACopyTakesNamesOfUpTo510AndIsAlwaysTerminated) {
  SimGetAllVMsMappedToAPM_t source;
  source.out_Id = 1;
  source.out_VMClientId = 2;
  source.out_PMClientId = 3;
  source.out_AppType = 4;
  source.out_LicType = 5;
  std::memset(source.out_VMName, 'v', 510);
  // A name that fills its whole buffer, terminator included, is cut to 510.
  std::memset(source.out_PMName, 'p', sizeof source.out_PMName);

  SimGetAllVMsMappedToAPM_t copy(source);
  EXPECT_EQ(copy.out_Id, 1);
  EXPECT_EQ(copy.out_VMClientId, 2);
  EXPECT_EQ(copy.out_PMClientId, 3);
  EXPECT_EQ(copy.out_AppType, 4);
  EXPECT_EQ(copy.out_LicType, 5);
  EXPECT_EQ(std::string(copy.out_VMName), std::string(510, 'v'));
  EXPECT_EQ(copy.out_VMName[510], '\0');
  EXPECT_EQ(std::string(copy.out_PMName), std::string(510, 'p'));
  EXPECT_EQ(copy.out_PMName[510], '\0');
}

}  // namespace
