// The SRM scans, continuous data replication, the external data connector, Documentum and the
// distributed-system agent.
#include <gtest/gtest.h>

#include "support/BuilderCalls.h"

namespace {

// Each helper binds a builder member and its agent-type argument into a named call for the shared
// checks.
BuilderCall srmLike(int a) { return builderCall("populateSRMLike", &PopulateAppConf::populateSRMLike, a); }
BuilderCall srmFSLike(int a) { return builderCall("populateSRMFSLike", &PopulateAppConf::populateSRMFSLike, a); }
BuilderCall dsBkp(int a) {
  return builderCall("populateDistributedSystemBkp", &PopulateAppConf::populateDistributedSystemBkp, a);
}
BuilderCall dsRst(int a) {
  return builderCall("populateDistributedSystemRst", &PopulateAppConf::populateDistributedSystemRst, a);
}
const BuilderCall kCDRJob = builderCall("populateCDRJob", &PopulateAppConf::populateCDRJob);
const BuilderCall kFDC = builderCall("populateFDC", &PopulateAppConf::populateFDC);
const BuilderCall kDocumentumBkp = builderCall("populateDocumentumBkp", &PopulateAppConf::populateDocumentumBkp);
const BuilderCall kDocumentumRst = builderCall("populateDocumentumRst", &PopulateAppConf::populateDocumentumRst);

TEST(SRMAndDistributed, EachCallOfAFullRunWritesOneOperationWithItsPhases) {
  // The calls are listed in the order a full run makes them. Continuous data replication numbers
  // its ten phases from 0, and every other builder numbers from 1.
  const ShapedCall calls[] = {
      {kCDRJob, {84, 56, 1, 10, phaseNumbers(0, 9)}},
      {srmFSLike(600), {600, 58, 1, 9, phaseNumbers(1, 9)}},
      {srmLike(601), {601, 58, 1, 3, phaseNumbers(1, 3)}},
      {srmLike(602), {602, 58, 1, 3, phaseNumbers(1, 3)}},
      {srmFSLike(603), {603, 58, 1, 9, phaseNumbers(1, 9)}},
      {srmLike(604), {604, 58, 1, 3, phaseNumbers(1, 3)}},
      {srmLike(605), {605, 58, 1, 3, phaseNumbers(1, 3)}},
      {srmLike(606), {606, 58, 1, 3, phaseNumbers(1, 3)}},
      {srmLike(607), {607, 58, 1, 3, phaseNumbers(1, 3)}},
      {kFDC, {127, 75, 1, 4, phaseNumbers(1, 4)}},
      {kDocumentumBkp, {128, 4, 1, 13, phaseNumbers(1, 13)}},
      {kDocumentumRst, {128, 5, 10, 5, phaseNumbers(1, 5)}},
      {dsBkp(301), {301, 4, 1, 3, phaseNumbers(1, 3)}},
      {dsRst(301), {301, 5, 1, 3, phaseNumbers(1, 3)}},
  };
  expectShapesInOrder(calls);
}

TEST(SRMAndDistributed, SRMAgentsDifferFrom601OnlyInTheirCheckPhase) {
  struct Case {
    int agentType;
    std::set<Cell> cells;
  };
  const Case cases[] = {
      {602, {{2, "name"}, {2, "exec"}, {2, "from"}}},
      {604, {{2, "name"}, {2, "exec"}}},
      {605, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
      {606, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
      {607, {{2, "name"}, {2, "exec"}, {2, "from"}, {2, "pre"}}},
  };
  ScriptDir s;
  // Agent 601 is the reference: each other populateSRMLike agent differs from it only in phase 2
  // cells. Every 601 phase restarts itself at most 5 times, at interval 600.
  const WrittenRows oracle = runBuilder(s, srmLike(601));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agentType);
    EXPECT_EQ(differingCells(oracle.phases, runBuilder(s, srmLike(c.agentType)).phases), c.cells);
  }
  const auto rows = byPhase(oracle.phases);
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
  // Agents 600 and 603 share populateSRMFSLike. NAS changes phase 2's name, program and from, and
  // uses from 8 where 600 uses 2 in phases 3 and 6.
  const WrittenRows winFS = runBuilder(s, srmFSLike(600));
  const WrittenRows nas = runBuilder(s, srmFSLike(603));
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
  EXPECT_EQ(runBuilder(s, srmLike(607)).ops.at(0).opName, "SRM Sharepoint");
}

TEST(SRMAndDistributed, ContinuousReplicationRunsEveryPhaseOnTheClientWithoutRestarts) {
  ScriptDir s;
  // Every phase runs from 2 with the client-side marker as its program, and none restarts.
  for (const WrittenPhase& p : runBuilder(s, kCDRJob).phases) {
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
  EXPECT_EQ(byPhase(runBuilder(s, dsRst(301)).phases).at(2).type, 0);
}

TEST(SRMAndDistributed, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // Each builder takes only the agent types of its own table: populateSRMLike rejects 600 and 603,
  // which belong to populateSRMFSLike, and populateSRMFSLike rejects 601. None of these writes
  // anything or uses an id.
  for (const BuilderCall& builder : {srmLike(600), srmLike(603), srmLike(1), srmFSLike(601), srmFSLike(1000),
                                     dsBkp(300), dsBkp(1), dsRst(300), dsRst(302)})
    expectWritesNothing(s, builder);
  EXPECT_EQ(n_hjID, 0);
}

TEST(SRMAndDistributed, StopsAtTheFirstFailedInsertAndReturns2) {
  for (const BuilderCall& builder :
       {kCDRJob, srmLike(605), srmFSLike(603), kFDC, kDocumentumBkp, kDocumentumRst, dsBkp(301), dsRst(301)})
    expectStopsAtTheFirstFailedInsert(builder);
}

}  // namespace
