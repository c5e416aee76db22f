// The row copies of the job-action, counter and release rows and of the virtual-node
// procedure's and the drive-pool cursor's result rows: bounds, termination and self-assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Db/Cursor/simGetDrivePoolInfoByID.h"
#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "Db/Tbl/HJCounter.h"
#include "Db/Tbl/JMJobAction.h"
#include "Db/TblCommon/simAllVedrumRel.h"

namespace {

template <size_t N>
bool allNul(const char (&text)[N], size_t from = 0) {
  for (size_t i = from; i < N; ++i) {
    if (text[i] != '\0') return false;
  }
  return true;
}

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
  target = source;
  EXPECT_STREQ(target.reason, "ten chars!");
  EXPECT_TRUE(allNul(target.reason, 10));
}

TEST(JMJobActionRow, SelfAssignmentKeepsTheRow) {
  JMJobAction_t row;
  fillAction(row, "keep me");
  JMJobAction_t& alias = row;
  row = alias;
  EXPECT_STREQ(row.reason, "keep me");
  EXPECT_EQ(row.enableTime, 1LL << 40);
}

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

// A text member at its longest (N - 1 characters) is copied whole and terminated, into a target
// that held something else; a shorter one after it leaves only itself.
template <class Row, size_t N>
void expectTextCopiedWhole(char (Row::*text)[N]) {
  Row source;
  Row target;
  std::memset(target.*text, 'o', N - 1);
  std::memset(source.*text, 'a', N - 1);
  EXPECT_EQ(&(target = source), &target);
  EXPECT_EQ(std::string(target.*text), std::string(N - 1, 'a'));
  EXPECT_EQ((target.*text)[N - 1], '\0');
  std::memcpy(source.*text, "short", 6);
  target = source;
  EXPECT_STREQ(target.*text, "short");
}

TEST(BoundedRowCopies, EveryTextAtItsLongestIsCopiedWholeAndTerminated) {
  struct Case {
    const char* member;
    void (*check)();
  };
  const Case cases[] = {
      {"HJCounter_t::name (19)", [] { expectTextCopiedWhole(&HJCounter_t::name); }},
      {"SimAllVedrumRel_t::release (129)", [] { expectTextCopiedWhole(&SimAllVedrumRel_t::release); }},
      {"SimGetDrivePoolInfoByID_t::DrivePoolName (257)",
       [] { expectTextCopiedWhole(&SimGetDrivePoolInfoByID_t::DrivePoolName); }},
      {"SimGetDrivePoolInfoByID_t::MANet_hostName (257)",
       [] { expectTextCopiedWhole(&SimGetDrivePoolInfoByID_t::MANet_hostName); }},
      {"SimGetDrivePoolInfoByID_t::LibraryName (257)",
       [] { expectTextCopiedWhole(&SimGetDrivePoolInfoByID_t::LibraryName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    c.check();
  }
}

void fillCounter(HJCounter_t& row) {
  row.id = 7;
  std::memcpy(row.name, "eighteen-chars-abc", 19);
  row.next_h = -2;
  row.next_l = 1 << 30;
}

void expectCounter(const HJCounter_t& row) {
  EXPECT_EQ(row.id, 7);
  EXPECT_STREQ(row.name, "eighteen-chars-abc");
  EXPECT_EQ(row.next_h, -2);
  EXPECT_EQ(row.next_l, 1 << 30);
}

TEST(HJCounterRow, AssignmentCopiesEveryMemberAndSelfAssignmentKeepsThem) {
  HJCounter_t fresh;
  EXPECT_EQ(fresh.id, 0);
  EXPECT_TRUE(allNul(fresh.name));
  EXPECT_EQ(fresh.next_h, 0);
  EXPECT_EQ(fresh.next_l, 0);

  HJCounter_t source;
  fillCounter(source);
  HJCounter_t target;
  target = source;
  expectCounter(target);
  HJCounter_t& alias = target;
  target = alias;
  expectCounter(target);
}

TEST(HJCounterRow, SetValuesCopiesTheWholeRowIntoTheWrapper) {
  HJCounter table(nullptr);
  HJCounter_t source;
  fillCounter(source);
  table.setValues(&source);
  expectCounter(*table.getDataPtr());
  EXPECT_NE(table.getDataPtr()->name, source.name);
  expectCounter(source);
}

TEST(SimAllVedrumRelRow, AssignmentCopiesEveryMemberAndSelfAssignmentKeepsThem) {
  SimAllVedrumRel_t source;
  source.id = 11;
  std::memcpy(source.release, "11.0.0 SP4", 11);
  source.buildNum = 80;
  SimAllVedrumRel_t target;
  target = source;
  SimAllVedrumRel_t& alias = target;
  target = alias;
  EXPECT_EQ(target.id, 11);
  EXPECT_STREQ(target.release, "11.0.0 SP4");
  EXPECT_EQ(target.buildNum, 80);
}

TEST(SimGetDrivePoolInfoByIDRow, AssignmentCopiesEveryMemberAndCutsAnUnterminatedText) {
  SimGetDrivePoolInfoByID_t fresh;
  EXPECT_EQ(fresh.DrivePoolId, 0);
  EXPECT_TRUE(allNul(fresh.DrivePoolName));
  EXPECT_TRUE(allNul(fresh.LibraryName));

  SimGetDrivePoolInfoByID_t source;
  source.DrivePoolId = 1;
  std::memcpy(source.DrivePoolName, "pool", 5);
  source.MasterPoolId = 2;
  source.MMClientId = 3;
  std::memcpy(source.MANet_hostName, "host", 5);
  source.LibraryId = 4;
  // Fills its whole buffer, terminator included: the copy reads and keeps 256 of it.
  std::memset(source.LibraryName, 'l', sizeof source.LibraryName);
  SimGetDrivePoolInfoByID_t target;
  target = source;
  SimGetDrivePoolInfoByID_t& alias = target;
  target = alias;
  EXPECT_EQ(target.DrivePoolId, 1);
  EXPECT_STREQ(target.DrivePoolName, "pool");
  EXPECT_EQ(target.MasterPoolId, 2);
  EXPECT_EQ(target.MMClientId, 3);
  EXPECT_STREQ(target.MANet_hostName, "host");
  EXPECT_EQ(target.LibraryId, 4);
  EXPECT_EQ(std::string(target.LibraryName), std::string(256, 'l'));
}

}  // namespace
