// The central server's administrative jobs: one operation of agent type 1000 for each of the 36
// operation types the builder lists, and nothing for any other.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

BuilderCall adminJob(int op) { return call(&PopulateAppConf::populateAdminJob, op); }

WrittenRows run(ScriptDir& s, int op) { return written(s, adminJob(op)); }

// The operation types with the number of phases each writes (and declares); all are numbered
// from 1 on, but for operation 85.
const std::pair<int, int> kOperations[] = {
    {26, 1},  {31, 4},  {32, 1},  {33, 1},  {35, 1},  {36, 2},  {41, 1},  {42, 1},  {46, 1},
    {47, 1},  {53, 5},  {63, 1},  {67, 2},  {68, 1},  {71, 3},  {72, 3},  {79, 4},  {80, 3},
    {81, 1},  {85, 6},  {86, 1},  {88, 1},  {89, 6},  {90, 1},  {91, 1},  {92, 1},  {99, 1},
    {107, 2}, {108, 1}, {111, 1}, {113, 4}, {119, 1}, {124, 1}, {125, 1}, {126, 2}, {135, 1},
};

int maxInstancesOf(int op) { return op == 26 ? 10 : (op == 35 || op == 107) ? 1000 : 1; }

// Every operation in the table, written once each into one pair of scripts.
std::map<int, WrittenRows> writeAll(ScriptDir& s) {
  std::map<int, WrittenRows> all;
  for (const auto& [op, count] : kOperations) all[op] = run(s, op);
  return all;
}

TEST(AdminJob, EachOperationTypeWritesOneCentralServerOperationWithItsPhases) {
  std::vector<Shape> calls;
  for (const auto& [op, count] : kOperations) {
    const auto phases = op == 85 ? std::vector<int>{1, 2, 3, 4, 6, 7} : phaseNumbers(1, count);
    calls.push_back({adminJob(op), 1000, op, count, phases, maxInstancesOf(op)});
  }
  expectShapes(calls);
}

TEST(AdminJob, EveryCallWritesTheSameRowsUnderTheNextId) { expectSameRowsAgain(adminJob(31)); }

// The last phase of these operations ends with one common step: a control mechanism (time-out
// 3600000 for 31, 53 and 113, else 1800000) and an update time-out of 3600.
TEST(AdminJob, TheCommonFinishingStepSetsTheLastPhasesControlAndUpdateTimeout) {
  const int finished[] = {26, 31, 32, 33, 35, 41, 42, 46, 47, 53, 63, 68, 86, 90, 92, 99, 113, 125};
  ScriptDir s;
  for (int op : finished) {
    SCOPED_TRACE(op);
    const WrittenPhase last = run(s, op).phases.back();
    EXPECT_EQ(last.controlMechanism, 1);
    EXPECT_EQ(last.cleanupTimeout, (op == 31 || op == 53 || op == 113) ? 3600000 : 1800000);
    EXPECT_EQ(last.upd, 3600);
  }
}

TEST(AdminJob, OnlyOperations88And91HaveNoControlMechanismAndNoUpdateTimeout) {
  ScriptDir s;
  for (const auto& [op, w] : writeAll(s)) {
    for (const WrittenPhase& p : w.phases) {
      SCOPED_TRACE(std::to_string(op) + "/" + std::to_string(p.phase));
      const bool none = op == 88 || op == 91;
      EXPECT_EQ(p.controlMechanism, none ? 0 : 1);
      if (none) {
        EXPECT_EQ(p.cleanupTimeout, 0);
        EXPECT_EQ(p.upd, 0);
      }
    }
  }
}

// A fresh entry for every call: operation 31's first phase sets no update time-out of its own.
TEST(AdminJob, DataVerificationStartsWithUpdateTimeout0) {
  ScriptDir s;
  const auto rows = byPhase(run(s, 31).phases);
  EXPECT_EQ(rows.at(1).upd, 0);
  for (int p : {2, 3, 4}) EXPECT_EQ(rows.at(p).upd, 3600);
  for (int p : {1, 2, 3, 4}) EXPECT_EQ(rows.at(p).cleanupTimeout, 3600000);
}

// maxRestarts 144 and a running time of 7200 occur only where named; only 79, 107 and 126 set
// interruption phases, and 79 resumes an interrupted phase at its own number.
TEST(AdminJob, OddValuesStayWithTheirOperations) {
  ScriptDir s;
  std::set<int> interrupted;
  for (const auto& [op, w] : writeAll(s)) {
    for (const WrittenPhase& p : w.phases) {
      SCOPED_TRACE(std::to_string(op) + "/" + std::to_string(p.phase));
      EXPECT_EQ(p.maxRestarts == 144, op == 80);
      EXPECT_EQ(p.total, (op == 35 && p.phase == 1) || op == 67 ? 7200 : 21600);
      if (!p.onInt.empty()) interrupted.insert(op);
      EXPECT_EQ(p.resume, op == 79 && !p.onInt.empty() ? p.phase : 0);
    }
  }
  EXPECT_EQ(interrupted, (std::set<int>{79, 107, 126}));
}

TEST(AdminJob, TextsAsWritten) {
  ScriptDir s;
  const auto all = writeAll(s);
  const WrittenRows& tape = all.at(111);
  EXPECT_EQ(tape.ops.at(0).opName, "Tape To Tape Copy ");
  EXPECT_EQ(tape.phases.at(0).name, "Tape to Tape Copy");
  EXPECT_EQ(all.at(53).ops.at(0).opName, "Content Index");
  EXPECT_EQ(all.at(113).ops.at(0).opName, "Content Index");
  EXPECT_TRUE(differingCells(all.at(53).phases, all.at(113).phases).contains({1, "type"}));
  EXPECT_EQ(byPhase(all.at(107).phases).at(2).name, "Clean up");
  EXPECT_EQ(byPhase(all.at(89).phases).at(6).name, "Clean Up");
  EXPECT_EQ(all.at(90).ops.at(0).opName, "Workflow");
  EXPECT_EQ(byPhase(all.at(86).phases).at(1).name, "Log Monitoring");
  for (int p : {3, 4, 5}) EXPECT_EQ(byPhase(all.at(89).phases).at(p).exec, "NA");
  EXPECT_EQ(all.at(108).phases.at(0).exec, "dlp");
}

TEST(AdminJob, OperationTypesOutsideTheTableWriteNothingAndReturn2) {
  ScriptDir s;
  for (int op : {0, 1, 4, 10, 39, 61, 64, 134, 150}) expectWritesNothing(s, adminJob(op), 2);
  EXPECT_EQ(n_hjID, 0);
}

TEST(AdminJob, StopsAtTheFirstFailedInsertAndReturns2) {
  for (int op : {31, 85, 88}) expectStopsAtTheFirstFailedInsert(adminJob(op));
}

}  // namespace
