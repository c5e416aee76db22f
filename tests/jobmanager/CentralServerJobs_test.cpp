// The central server's data-aging, DR-backup, media, report and export jobs: builders without
// parameters, each writing one fixed operation of agent type 1000.
#include <gtest/gtest.h>

#include "support/BuilderCalls.h"

namespace {

// builderCall pairs a label with the builder's address; the label names a failing builder in
// SCOPED_TRACE.
const BuilderCall kArchPrune = builderCall("populateArchPrune", &PopulateAppConf::populateArchPrune);
const BuilderCall kDQDRBkp = builderCall("populateDQDRBkp", &PopulateAppConf::populateDQDRBkp);
const BuilderCall kIndexRestoreJob = builderCall("populateIndexRestoreJob", &PopulateAppConf::populateIndexRestoreJob);
const BuilderCall kAuxCopy = builderCall("populateAuxCopy", &PopulateAppConf::populateAuxCopy);
const BuilderCall kSchedReport = builderCall("populateSchedReport", &PopulateAppConf::populateSchedReport);
const BuilderCall kSchedExport = builderCall("populateSchedExport", &PopulateAppConf::populateSchedExport);
const BuilderCall kMediaInventory = builderCall("populateMediaInventory", &PopulateAppConf::populateMediaInventory);
const BuilderCall kSRMReport = builderCall("populateSRMReport", &PopulateAppConf::populateSRMReport);
const BuilderCall kMediaRefreshing = builderCall("populateMediaRefreshing", &PopulateAppConf::populateMediaRefreshing);
const BuilderCall kJobReplicator = builderCall("populateJobReplicator", &PopulateAppConf::populateJobReplicator);
const BuilderCall kLiveUpdate = builderCall("populateLiveUpdate", &PopulateAppConf::populateLiveUpdate);

// Each declares the phases it writes.
const ShapedCall kCalls[] = {
    {kArchPrune, {1000, 10, 1, 1, {1}}},
    {kDQDRBkp, {1000, 11, 1, 10, phaseNumbers(1, 10)}},
    {kIndexRestoreJob, {1000, 12, 1000, 1, {1}}},
    {kAuxCopy, {1000, 13, 1, 1, {1}}},
    {kSchedReport, {1000, 17, 1, 1, {1}}},
    {kSchedExport, {1000, 20, 1, 2, {1, 2}}},
    {kMediaInventory, {1000, 21, 1, 1, {1}}},
    {kSRMReport, {1000, 62, 1, 1, {1}}},
    {kMediaRefreshing, {1000, 74, 1, 1, {1}}},
    {kJobReplicator, {1000, 104, 1, 1, {1}}},
    {kLiveUpdate, {1000, 148, 1, 1, {1}}},
};

// Each kCalls entry starts with agent type 1000 and ends with the phase numbers its builder must
// write.
TEST(CentralServerJobs, EachBuilderWritesItsOperationWithItsPhases) { expectShapesInOrder(kCalls); }

// The builders take no parameters, so two calls in one ScriptDir may differ only in the operation
// id, which goes up by one: a first id n gives a second of n + 1.
TEST(CentralServerJobs, EveryCallWritesTheSameRowsUnderTheNextId) {
  ScriptDir s;
  for (const ShapedCall& c : kCalls) {
    SCOPED_TRACE(c.builder.label);
    const WrittenRows first = runBuilder(s, c.builder);
    const WrittenRows second = runBuilder(s, c.builder);
    EXPECT_EQ(second.ops.at(0).id, first.ops.at(0).id + 1);
    EXPECT_EQ(second.ops.at(0).opName, first.ops.at(0).opName);
    EXPECT_TRUE(differingCells(first.phases, second.phases).empty());
  }
}

// For example, phase 3 expects interval 1200, pre 1 and upd 3600. Phase 4, a command phase,
// expects upd 0, and phases 1 and 2 expect interval 1800 and pre 0.
TEST(CentralServerJobs, DRBackupRestartsAtEachPhaseAndCommandPhasesHaveNoUpdateTimeout) {
  ScriptDir s;
  for (const WrittenPhase& p : runBuilder(s, kDQDRBkp).phases) {
    SCOPED_TRACE(p.phase);
    EXPECT_EQ(p.restartable, 1);
    EXPECT_EQ(p.restartPhase, p.phase);
    EXPECT_EQ(p.maxRestarts, 10);
    EXPECT_EQ(p.restartInterval, p.phase <= 2 ? 1800 : 1200);
    EXPECT_EQ(p.pre, p.phase <= 2 ? 0 : 1);
    const bool command = p.phase == 4 || p.phase == 6 || p.phase == 7 || p.phase == 9;
    EXPECT_EQ(p.upd, command ? 0 : 3600);
  }
}

// phases.at(0) is phase 1, the cell written {1, "name"}. Aux copy and media refresh write the same
// phase 1 except its name, job replicator reuses aux copy's phase name, and scheduled export runs
// media inventory's program.
TEST(CentralServerJobs, JobsThatShareAPhaseWithAnother) {
  ScriptDir s;
  const WrittenRows auxCopy = runBuilder(s, kAuxCopy);
  const WrittenRows refresh = runBuilder(s, kMediaRefreshing);
  EXPECT_EQ(differingCells(auxCopy.phases, refresh.phases), (std::set<Cell>{{1, "name"}}));
  EXPECT_EQ(refresh.phases.at(0).name, "Media Refresh");

  EXPECT_EQ(runBuilder(s, kJobReplicator).phases.at(0).name, auxCopy.phases.at(0).name);

  const WrittenRows inventory = runBuilder(s, kMediaInventory);
  EXPECT_EQ(runBuilder(s, kSchedExport).phases.at(0).exec, inventory.phases.at(0).exec);
}

// Each builder in kCalls must return 2 and stop after its first failed insert.
TEST(CentralServerJobs, StopAtTheFirstFailedInsertAndReturn2) {
  for (const ShapedCall& c : kCalls) expectStopsAtTheFirstFailedInsert(c.builder);
}

}  // namespace
