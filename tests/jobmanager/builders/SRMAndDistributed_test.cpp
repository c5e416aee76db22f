// The SRM scans, continuous data replication, the external data connector, Documentum and the
// distributed-system agent.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// These wrappers bind agent types to the SRM and distributed-system builders. The builders that
// take no agent type are bound once, as constants.
BuilderCall srmLike(int a) { return call(&PopulateAppConf::populateSRMLike, a); }
BuilderCall srmFSLike(int a) { return call(&PopulateAppConf::populateSRMFSLike, a); }
BuilderCall dsBkp(int a) { return call(&PopulateAppConf::populateDistributedSystemBkp, a); }
BuilderCall dsRst(int a) { return call(&PopulateAppConf::populateDistributedSystemRst, a); }
const BuilderCall kCDRJob = call(&PopulateAppConf::populateCDRJob);
const BuilderCall kFDC = call(&PopulateAppConf::populateFDC);
const BuilderCall kDocumentumBkp = call(&PopulateAppConf::populateDocumentumBkp);
const BuilderCall kDocumentumRst = call(&PopulateAppConf::populateDocumentumRst);

// The last field is 1 for every run but the Documentum restore's 10. The CDR job alone numbers its
// ten phases from 0, as 0 to 9.
TEST(SRMAndDistributed, EachCallOfAFullRunWritesOneOperationWithItsPhases) {
  const Shape calls[] = {
      {kCDRJob, 84, 56, 10, phaseNumbers(0, 9), 1},
      {srmFSLike(600), 600, 58, 9, phaseNumbers(1, 9), 1},
      {srmLike(601), 601, 58, 3, phaseNumbers(1, 3), 1},
      {srmLike(602), 602, 58, 3, phaseNumbers(1, 3), 1},
      {srmFSLike(603), 603, 58, 9, phaseNumbers(1, 9), 1},
      {srmLike(604), 604, 58, 3, phaseNumbers(1, 3), 1},
      {srmLike(605), 605, 58, 3, phaseNumbers(1, 3), 1},
      {srmLike(606), 606, 58, 3, phaseNumbers(1, 3), 1},
      {srmLike(607), 607, 58, 3, phaseNumbers(1, 3), 1},
      {kFDC, 127, 75, 4, phaseNumbers(1, 4), 1},
      {kDocumentumBkp, 128, 4, 13, phaseNumbers(1, 13), 1},
      {kDocumentumRst, 128, 5, 5, phaseNumbers(1, 5), 10},
      {dsBkp(301), 301, 4, 3, phaseNumbers(1, 3), 1},
      {dsRst(301), 301, 5, 3, phaseNumbers(1, 3), 1},
  };
  expectShapes(calls);
}

TEST(SRMAndDistributed, SRMAgentsDifferFrom601OnlyInTheirCheckPhase) {
  const Differs cases[] = {
      {602, {{2, "name"}, {2, "exec"}, {2, "from"}}},
      {604, {{2, "name"}, {2, "exec"}}},
      {605, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
      {606, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
      {607, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
  };
  // All cases are compared with agent type 601 and differ only in phase 2. Agent type 604 keeps
  // 601's from, while 605 to 607 also change pre.
  expectDifferingCells(&PopulateAppConf::populateSRMLike, 601, cases);

  ScriptDir s;
  const auto rows = byPhase(written(s, srmLike(601)).phases);
  // Each of 601's phases restarts at its own phase, up to 5 times, with interval 600 and upd 0.
  for (const auto& [phase, p] : rows) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(p.restartPhase, phase);
    EXPECT_EQ(p.maxRestarts, 5);
    EXPECT_EQ(p.restartInterval, 600);
    EXPECT_EQ(p.upd, 0);
  }
}

TEST(SRMAndDistributed, SRMForNASChecksWithItsOwnProgramAndCollectsFrom8) {
  ScriptDir s;
  const WrittenRows winFS = written(s, srmFSLike(600));
  const WrittenRows nas = written(s, srmFSLike(603));
  // The NAS run differs from 600 only in phase 2's name, from and exec, and in the from of phases
  // 3 and 6. The from value 2 becomes 6 in phase 2 and 8 in phases 3 and 6.
  EXPECT_EQ(differingCells(winFS.phases, nas.phases),
            (std::set<Cell>{{2, "name"}, {2, "from"}, {2, "exec"}, {3, "from"}, {6, "from"}}));
  const auto w = byPhase(winFS.phases);
  const auto n = byPhase(nas.phases);
  for (int p : {2, 3, 6}) EXPECT_EQ(w.at(p).from, 2) << p;
  EXPECT_EQ(n.at(2).from, 6);
  EXPECT_EQ(n.at(3).from, 8);
  EXPECT_EQ(n.at(6).from, 8);
  EXPECT_EQ(n.at(2).name, "NAS Check");
  EXPECT_EQ(nas.ops.at(0).opName, "SRM NAS");
}

TEST(SRMAndDistributed, SRMSharePointKeepsItsOwnSpelling) {
  ScriptDir s;
  EXPECT_EQ(written(s, srmLike(607)).ops.at(0).opName, "SRM Sharepoint");
}

TEST(SRMAndDistributed, ContinuousReplicationRunsEveryPhaseOnTheClientWithoutRestarts) {
  ScriptDir s;
  // Every one of the ten phases, 0 to 9, runs from 2 with the same client-side exec and no
  // restart.
  for (const WrittenPhase& p : written(s, kCDRJob).phases) {
    SCOPED_TRACE(p.phase);
    EXPECT_EQ(p.from, 2);
    EXPECT_EQ(p.exec, "/*client side*/");
    EXPECT_EQ(p.restartable, 0);
    EXPECT_EQ(p.restartPhase, 0);
    EXPECT_EQ(p.type, 0);
  }
}

TEST(SRMAndDistributed, DistributedSystemRestorePhaseHasType0) {
  ScriptDir s;
  EXPECT_EQ(byPhase(written(s, dsRst(301)).phases).at(2).type, 0);
}

TEST(SRMAndDistributed, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // Agent types 600 and 603 are refused by the three-phase variant and 601 by the nine-phase one,
  // so each agent type is served by only one of the two. The distributed-system builders take only
  // 301.
  for (const BuilderCall& builder : {srmLike(600), srmLike(603), srmLike(1), srmFSLike(601), srmFSLike(1000),
                                     dsBkp(300), dsBkp(1), dsRst(300), dsRst(302)})
    expectWritesNothing(s, builder, 2);
  // n_hjID is still 0 after all nine refusals, so no refused call took an id.
  EXPECT_EQ(n_hjID, 0);
}

TEST(SRMAndDistributed, StopsAtTheFirstFailedInsertAndReturns2) {
  for (const BuilderCall& builder :
       {kCDRJob, srmLike(605), srmFSLike(603), kFDC, kDocumentumBkp, kDocumentumRst, dsBkp(301), dsRst(301)})
    expectStopsAtTheFirstFailedInsert(builder);
}

}  // namespace
