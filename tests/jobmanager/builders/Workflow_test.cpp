// The workflow, content-index, information-management and case-manager builders.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

// Wrappers turning each builder into a BuilderCall. The int they take is passed to the builder as
// its agent type or, for the single-phase workflow, its operation type.
BuilderCall workFlow() { return call(&PopulateAppConf::populateWorkFlow); }
BuilderCall singlePhaseWorkFlow(int op) { return call(&PopulateAppConf::populateSinglePhaseWorkFlow, op); }
BuilderCall onlineContentIndex() { return call(&PopulateAppConf::populateOnlineContentIndex); }
BuilderCall infoMgmt() { return call(&PopulateAppConf::populateInfoMgmt); }
BuilderCall indexCopy() { return call(&PopulateAppConf::populateCaseManagerIndexCopy); }
BuilderCall refCopy(int agentType) { return call(&PopulateAppConf::populateCaseManagerRefCopy, agentType); }
BuilderCall refCopyForFS(int agentType) { return call(&PopulateAppConf::populateCaseManagerRefCopyForFS, agentType); }
BuilderCall autoScaling(int agentType) { return call(&PopulateAppConf::populateAutoScalingIndexBackup, agentType); }

TEST(Workflow, EachCallOfAFullRunWritesOneOperationWithItsPhases) {
  // Each Shape lists the call, the agent type and operation expected in the written row, the
  // declared phase count, the phase numbers written and the maximum instances. Builders given no
  // agent type are expected to write 1000.
  const Shape calls[] = {
      {workFlow(), 72, 39, 6, phaseNumbers(1, 7), 1},  // declares fewer than it writes
      {singlePhaseWorkFlow(61), 1000, 61, 1, {1}, 1},
      {singlePhaseWorkFlow(69), 1000, 69, 1, {1}, 1},
      {singlePhaseWorkFlow(95), 1000, 95, 1, {1}, 1},
      {onlineContentIndex(), 93, 57, 6, phaseNumbers(1, 6), 1},
      {infoMgmt(), 1000, 64, 13, phaseNumbers(1, 13), 1},
      {refCopy(137), 137, 133, 2, phaseNumbers(1, 2), 1},
      {refCopyForFS(33), 33, 133, 3, phaseNumbers(1, 3), 1},
      {refCopyForFS(29), 29, 133, 3, phaseNumbers(1, 3), 1},
      {indexCopy(), 1000, 134, 1, {1}, 1},
      {refCopy(139), 139, 133, 2, phaseNumbers(1, 2), 1},
      {autoScaling(33), 33, 150, 2, phaseNumbers(1, 2), 1},
      {autoScaling(29), 29, 150, 2, phaseNumbers(1, 2), 1},
  };
  expectShapes(calls);
}

TEST(Workflow, WorkflowOperationNamesDifferInCase) {
  ScriptDir s;
  EXPECT_EQ(written(s, workFlow()).ops.at(0).opName, "WorkFlow");
  // Operation 90 goes through populateAdminJob, and its rows are taken with s.take(). It spells
  // the name "Workflow", against the full run's "WorkFlow".
  ASSERT_EQ(s.gen.populateAdminJob(static_cast<KQOpType>(90)), 1);
  EXPECT_EQ(s.take().ops.at(0).opName, "Workflow");
}

TEST(Workflow, SinglePhaseWorkflowsDifferOnlyInThePhaseName) {
  ScriptDir s;
  // Operation 61 is the baseline. 69 and 95 may differ from it only in the name of their single
  // phase.
  const WrittenRows backupCopy = written(s, singlePhaseWorkFlow(61));
  for (int op : {69, 95}) {
    SCOPED_TRACE(op);
    EXPECT_EQ(differingCells(backupCopy.phases, written(s, singlePhaseWorkFlow(op)).phases),
              (std::set<Cell>{{1, "name"}}));
  }
  const WrittenPhase& p = backupCopy.phases.at(0);
  EXPECT_EQ(p.from, 7);
  EXPECT_EQ(p.exec, "");
}

TEST(Workflow, SinglePhaseWorkflowOfAnotherOperationTypeWritesNothingAndReturns2) {
  ScriptDir s;
  // None of these is 61, 69 or 95. 39 is the full workflow's operation and 90 the admin
  // workflow's.
  for (int op : {62, 39, 90, 0}) expectWritesNothing(s, singlePhaseWorkFlow(op), 2);
  EXPECT_EQ(n_hjID, 0);
}

// Phase 2 restarts back at phase 1 and copies phase 1's restart settings. It interrupts phase 3
// and resumes at 1. Phases 1, 3, 4 and 6 write upd 0, and phases 3 to 6 restart at themselves.
TEST(Workflow, OnlineContentIndexScanKeepsThePreScansRestartValues) {
  ScriptDir s;
  const auto rows = byPhase(written(s, onlineContentIndex()).phases);
  const WrittenPhase& scan = rows.at(2);
  const WrittenPhase& preScan = rows.at(1);
  EXPECT_EQ(scan.restartPhase, 1);
  EXPECT_EQ(scan.restartable, preScan.restartable);
  EXPECT_EQ(scan.maxRestarts, preScan.maxRestarts);
  EXPECT_EQ(scan.restartInterval, preScan.restartInterval);
  EXPECT_EQ(scan.onInt, "3,");
  EXPECT_EQ(scan.resume, 1);
  for (int p : {1, 3, 4, 6}) EXPECT_EQ(rows.at(p).upd, 0) << p;
  for (int p : {3, 4, 5, 6}) EXPECT_EQ(rows.at(p).restartPhase, p);
}

// Every phase restarts at itself with 10 restarts every 1800. The only exception is phase 13,
// "Zip", which allows 5 every 600 and has `from` 8.
TEST(Workflow, InformationManagementRestartsAtEachPhaseAndZipKeepsTheAdministrativeValues) {
  ScriptDir s;
  const auto rows = byPhase(written(s, infoMgmt()).phases);
  for (const auto& [phase, p] : rows) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(p.restartPhase, phase);
    EXPECT_EQ(p.maxRestarts, phase == 13 ? 5 : 10);
    EXPECT_EQ(p.restartInterval, phase == 13 ? 600 : 1800);
  }
  EXPECT_EQ(rows.at(2).name, "Search");
  EXPECT_EQ(rows.at(4).name, "Search");
  EXPECT_EQ(rows.at(13).name, "Zip");
  EXPECT_EQ(rows.at(13).from, 8);
}

// These write the same rows under whatever agent type they are given.
TEST(Workflow, CaseManagerAndAutoscaleRowsAreTheSameForEveryAgentType) {
  // Each builder is paired with the agent type of its full run. Rerunning it with 139, 29 and 1
  // must give the same rows.
  const std::pair<AgentBuilder, int> builders[] = {{&PopulateAppConf::populateCaseManagerRefCopy, 137},
                                                   {&PopulateAppConf::populateCaseManagerRefCopyForFS, 33},
                                                   {&PopulateAppConf::populateAutoScalingIndexBackup, 33}};
  for (const auto& [builder, fullRunAgentType] : builders)
    expectSameRowsForAnyAgentType(builder, fullRunAgentType, std::array{139, 29, 1});
}

TEST(Workflow, StopsAtTheFirstFailedInsertAndReturns2) {
  // One call per builder, including each single-phase and case-manager variant, must stop at its
  // first failed insert and return 2.
  for (const BuilderCall& builder : {workFlow(), singlePhaseWorkFlow(61), onlineContentIndex(), infoMgmt(),
                                     refCopy(137), refCopyForFS(33), indexCopy(), autoScaling(29)})
    expectStopsAtTheFirstFailedInsert(builder);
}

}  // namespace
