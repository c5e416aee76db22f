// The DB2 builders: the rows each agent type gets, what DB2 DPF writes differently, and which
// builders write for an agent type outside the DB2 agents.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

constexpr auto kBkp = &PopulateAppConf::populateDB2Bkp;
constexpr auto k3rdPartyBkp = &PopulateAppConf::populateDB23rdPartyBkp;
constexpr auto kSnapBkp = &PopulateAppConf::populateDB2SnapBkpLike;
constexpr auto kRst = &PopulateAppConf::populateDB2Rst;

TEST(DB2, EachAgentTypeWritesOneOperationWithItsPhases) {
  std::vector<Shape> shapes;
  // Each of three agent types goes through four builders: backup (operation 4, 7 phases),
  // third-party backup (18, 1 phase), snap backup (59, 13 phases) and restore (5, 4 phases).
  for (int a : {37, 62, 103}) {
    shapes.push_back({call(kBkp, a), a, 4, 7, phaseNumbers(1, 7)});
    shapes.push_back({call(k3rdPartyBkp, a), a, 18, 1, {1}});
    shapes.push_back({call(kSnapBkp, a), a, 59, 13, phaseNumbers(1, 13)});
    shapes.push_back({call(kRst, a), a, 5, 4, phaseNumbers(1, 4)});
  }
  expectShapes(shapes);
}

TEST(DB2, UnixDB2WritesTheRowsOfDB2AndDpfDiffersWhereNamed) {
  // Agent type 62 matches 37 exactly. Type 103 changes the types of phases 1 and 4, and the
  // restart and resume of phases 4 and 5.
  const Differs backup[] = {
      {62, {}}, {103, {{1, "type"}, {4, "restart"}, {4, "resume"}, {4, "type"}, {5, "restart"}, {5, "resume"}}}};
  const Differs snapBackup[] = {{62, {}}, {103, {{2, "type"}}}};
  const Differs same[] = {{62, {}}, {103, {}}};
  expectDifferingCells(kBkp, 37, backup);
  expectDifferingCells(kSnapBkp, 37, snapBackup);
  expectDifferingCells(k3rdPartyBkp, 37, same);
  expectDifferingCells(kRst, 37, same);
}

TEST(DB2, DpfBackupRestartsFromTheDiscoveryWithoutResuming) {
  ScriptDir s;
  const auto dpf = byPhase(written(s, call(kBkp, 103)).phases);
  const auto db2 = byPhase(written(s, call(kBkp, 37)).phases);
  EXPECT_EQ(dpf.at(1).type, 0);
  EXPECT_EQ(db2.at(1).type, 8192);
  EXPECT_EQ(dpf.at(4).type, 4096);
  EXPECT_EQ(db2.at(4).type, 5632);
  for (int p : {4, 5}) {
    SCOPED_TRACE(p);
    // In 103, phases 4 and 5 restart from phase 1 without resuming, where 37 restarts each phase
    // at itself and resumes at 3.
    EXPECT_EQ(dpf.at(p).restartPhase, 1);
    EXPECT_EQ(dpf.at(p).resume, 0);
    EXPECT_EQ(dpf.at(p).pre, 0);
    // For 103, both phases name phase 6 on interruption.
    EXPECT_EQ(dpf.at(p).onInt, "6,");
    EXPECT_EQ(db2.at(p).restartPhase, p);
    EXPECT_EQ(db2.at(p).resume, 3);
  }
  EXPECT_EQ(byPhase(written(s, call(kSnapBkp, 103)).phases).at(2).type, 0);
}

TEST(DB2, BackupAndRestoreWriteForAnyAgentTypeWithTheRowsOfDB2) {
  // Agent type 4 lies outside 37, 62 and 103, yet must get the rows of 37 under its own number.
  for (auto builder : {kBkp, kRst}) expectSameRowsForAnyAgentType(builder, 37, std::array{4});
}

TEST(DB2, CommandLineAndSnapBackupWriteNothingOutsideTheDB2AgentsAndReturn2) {
  ScriptDir s;
  // Type 4 is the one the backup and restore builders accept, but these two builders must reject
  // it.
  for (int a : {4, 2, 61}) {
    SCOPED_TRACE(a);
    expectWritesNothing(s, call(k3rdPartyBkp, a), 2);
    expectWritesNothing(s, call(kSnapBkp, a), 2);
  }
}

TEST(DB2, EachBuilderStopsAtTheFirstFailedInsert) {
  // Each builder is run for agent type 103.
  for (auto builder : {kBkp, k3rdPartyBkp, kSnapBkp, kRst}) expectStopsAtTheFirstFailedInsert(call(builder, 103));
}

}  // namespace
