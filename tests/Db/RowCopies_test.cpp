// The row copy of the job-action row: bounds, termination and self-assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Db/Tbl/JMJobAction.h"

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

}  // namespace
