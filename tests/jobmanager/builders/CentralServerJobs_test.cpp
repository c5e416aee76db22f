// The central server's data-aging, DR-backup, media, report and export jobs: builders without
// parameters, each writing one fixed operation of agent type 1000.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// These builders take no arguments. call wraps each one into a BuilderCall that the shared helpers
// can run.
const BuilderCall kArchPrune = call(&PopulateAppConf::populateArchPrune);
const BuilderCall kDQDRBkp = call(&PopulateAppConf::populateDQDRBkp);
const BuilderCall kIndexRestoreJob = call(&PopulateAppConf::populateIndexRestoreJob);
const BuilderCall kAuxCopy = call(&PopulateAppConf::populateAuxCopy);
const BuilderCall kSchedReport = call(&PopulateAppConf::populateSchedReport);
const BuilderCall kSchedExport = call(&PopulateAppConf::populateSchedExport);
const BuilderCall kMediaInventory = call(&PopulateAppConf::populateMediaInventory);
const BuilderCall kSRMReport = call(&PopulateAppConf::populateSRMReport);
const BuilderCall kMediaRefreshing = call(&PopulateAppConf::populateMediaRefreshing);
const BuilderCall kJobReplicator = call(&PopulateAppConf::populateJobReplicator);
const BuilderCall kLiveUpdate = call(&PopulateAppConf::populateLiveUpdate);

// Each declares the phases it writes.
const Shape kCalls[] = {
    {kArchPrune, 1000, 10, 1, {1}, 1},
    {kDQDRBkp, 1000, 11, 10, phaseNumbers(1, 10), 1},
    {kIndexRestoreJob, 1000, 12, 1, {1}, 1000},
    {kAuxCopy, 1000, 13, 1, {1}, 1},
    {kSchedReport, 1000, 17, 1, {1}, 1},
    {kSchedExport, 1000, 20, 2, {1, 2}, 1},
    {kMediaInventory, 1000, 21, 1, {1}, 1},
    {kSRMReport, 1000, 62, 1, {1}, 1},
    {kMediaRefreshing, 1000, 74, 1, {1}, 1},
    {kJobReplicator, 1000, 104, 1, {1}, 1},
    {kLiveUpdate, 1000, 148, 1, {1}, 1},
};

// Each builder must write agent type 1000 with its own operation number and its phase count, both
// declared and written. Maximum instances must be 1, except 1000 for the index restore.
TEST(CentralServerJobs, EachBuilderWritesItsOperationWithItsPhases) { expectShapes(kCalls); }

TEST(CentralServerJobs, EveryCallWritesTheSameRowsUnderTheNextId) {
  // A second call to each builder must repeat its rows under the next id.
  for (const Shape& c : kCalls) {
    SCOPED_TRACE(c.operation);
    expectSameRowsAgain(c.builder);
  }
}

TEST(CentralServerJobs, DRBackupRestartsAtEachPhaseAndCommandPhasesHaveNoUpdateTimeout) {
  ScriptDir s;
  for (const WrittenPhase& p : written(s, kDQDRBkp).phases) {
    SCOPED_TRACE(p.phase);
    EXPECT_EQ(p.restartable, 1);
    EXPECT_EQ(p.restartPhase, p.phase);
    EXPECT_EQ(p.maxRestarts, 10);
    // Phases 1 and 2 restart every 1800 with pre 0. Phases 3 to 10 restart every 1200 with pre 1.
    EXPECT_EQ(p.restartInterval, p.phase <= 2 ? 1800 : 1200);
    EXPECT_EQ(p.pre, p.phase <= 2 ? 0 : 1);
    // Phases 4, 6, 7 and 9 carry no update time-out; the other six phases carry 3600.
    const bool command = p.phase == 4 || p.phase == 6 || p.phase == 7 || p.phase == 9;
    EXPECT_EQ(p.upd, command ? 0 : 3600);
  }
}

TEST(CentralServerJobs, JobsThatShareAPhaseWithAnother) {
  ScriptDir s;
  const WrittenRows auxCopy = written(s, kAuxCopy);
  const WrittenRows refresh = written(s, kMediaRefreshing);
  // Aux copy and media refreshing differ in one cell only, the name of phase 1.
  EXPECT_EQ(differingCells(auxCopy.phases, refresh.phases), (std::set<Cell>{{1, "name"}}));
  EXPECT_EQ(refresh.phases.at(0).name, "Media Refresh");

  // The job replicator's only phase has the same name as the aux copy's phase.
  EXPECT_EQ(written(s, kJobReplicator).phases.at(0).name, auxCopy.phases.at(0).name);

  const WrittenRows inventory = written(s, kMediaInventory);
  // Scheduled export's first phase runs the same program as media inventory's only phase.
  EXPECT_EQ(written(s, kSchedExport).phases.at(0).exec, inventory.phases.at(0).exec);
}

TEST(CentralServerJobs, StopAtTheFirstFailedInsertAndReturn2) {
  // All eleven builders are checked.
  for (const Shape& c : kCalls) expectStopsAtTheFirstFailedInsert(c.builder);
}

}  // namespace
