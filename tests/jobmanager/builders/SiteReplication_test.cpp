// The site replication builders: operation 105 for each agent type a run passes, how the agent
// types differ from one another, and the agent types that get no row: those the guards skip and
// those outside the tables.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// Each entry covers one builder and a group of agent types. rowsWritten is how many phase rows a
// run writes, and numPhases is what its operation row declares.
struct Builds {
  const char* builder;
  AgentBuilder call;
  std::vector<int> agentTypes;
  int rowsWritten;
  int numPhases;
};

// populateSiteReplication appears twice because agent type 106 writes all six phases, while 2 and
// 13 write five under a declared 6.
const Builds kBuilds[] = {
    {"populateSiteReplication", &PopulateAppConf::populateSiteReplication, {106}, 6, 6},
    {"populateSiteReplication", &PopulateAppConf::populateSiteReplication, {2, 13}, 5, 6},  // declares 6
    {"populateOracleSiteReplication", &PopulateAppConf::populateOracleSiteReplication, {2, 22, 23, 80}, 5, 5},
    {"populateDB2SiteReplication", &PopulateAppConf::populateDB2SiteReplication, {37, 62, 103}, 4, 4},
    {"populatePostGreSqlReplication", &PopulateAppConf::populatePostGreSqlReplication, {125}, 7, 7},
    {"populateDBSiteReplication", &PopulateAppConf::populateDBSiteReplication, {5, 81, 4, 16, 70, 53}, 5, 5},
    {"populateFSSiteReplication",
     &PopulateAppConf::populateFSSiteReplication,
     {19, 20, 74, 17, 18, 21, 29, 33, 34, 38, 36, 42, 43, 63, 64, 13},
     5,
     5},
};

// Runs one builder for one agent type in the shared ScriptDir.
WrittenRows run(ScriptDir& s, AgentBuilder builder, int agentType) { return written(s, call(builder, agentType)); }

// Every shape is operation 105, named Site Replication, with phase numbers 1 to rowsWritten. For
// example, agent type 2 declares 6 phases but writes phases 1 to 5.
TEST(SiteReplication, EachAgentTypeWritesOneSiteReplicationWithPhasesOneToN) {
  std::vector<Shape> shapes;
  for (const Builds& b : kBuilds)
    for (int agentType : b.agentTypes)
      shapes.push_back({call(b.call, agentType), agentType, 105, b.numPhases, phaseNumbers(1, b.rowsWritten), 1,
                        "Site Replication"});
  expectShapes(shapes);
}

TEST(SiteReplication, AgentTypesOfOneTableDifferOnlyWhereNamed) {
  const Differs oracle[] = {{22, {}}, {23, {}}, {80, {}}};
  // The Oracle and DB2 builders write identical rows for every agent type they take.
  expectDifferingCells(&PopulateAppConf::populateOracleSiteReplication, 2, oracle);
  const Differs db2[] = {{62, {}}, {103, {}}};
  expectDifferingCells(&PopulateAppConf::populateDB2SiteReplication, 37, db2);

  // Against agent type 5, only phase 3 changes. Agent types 4, 16 and 70 change its from and exec,
  // 81 also its pre, and 53 its exec alone.
  const std::set<Cell> databaseRestore = {{3, "from"}, {3, "exec"}};
  const Differs database[] = {
      {81, {{3, "from"}, {3, "exec"}, {3, "pre"}}},
      {4, databaseRestore},
      {16, databaseRestore},
      {70, databaseRestore},
      {53, {{3, "exec"}}},  // from 5, as agent type 5's
  };
  expectDifferingCells(&PopulateAppConf::populateDBSiteReplication, 5, database);

  const Differs fileSystem[] = {
      {20, {}}, {74, {}}, {17, {}}, {18, {}}, {21, {}}, {29, {}}, {33, {}}, {34, {}},
      {38, {}}, {36, {}}, {42, {}}, {43, {}}, {63, {}}, {64, {{2, "exec"}}}, {13, {{2, "restart"}, {2, "pre"}}},
      {1, {}},  // any other agent type: the table's rows
  };
  // Against agent type 19, only 64 and 13 differ. Agent type 13 no longer restarts in phase 2 and
  // has another pre there.
  expectDifferingCells(&PopulateAppConf::populateFSSiteReplication, 19, fileSystem);
}

TEST(SiteReplication, PerAgentTypeCellValues) {
  ScriptDir s;
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateFSSiteReplication, 64).phases).at(2).exec, "prg066.exe");

  const auto nas = byPhase(run(s, &PopulateAppConf::populateFSSiteReplication, 13).phases);
  expectNotRestartable(nas.at(2));
  EXPECT_EQ(nas.at(4).restartPhase, 4);  // "Zip" still restarts at itself

  const auto sqlServer = byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, 81).phases);
  // For agent type 81, phase 3 runs prg060.exe from 2 with pre 0, restartable at itself.
  EXPECT_EQ(sqlServer.at(3).from, 2);
  EXPECT_EQ(sqlServer.at(3).exec, "prg060.exe");
  EXPECT_EQ(sqlServer.at(3).pre, 0);
  EXPECT_EQ(sqlServer.at(3).restartable, 1);
  EXPECT_EQ(sqlServer.at(3).restartPhase, 3);

  // Agent types 4, 16 and 70 share one phase 3 program and pre 1, unlike agent type 81's pre 0.
  for (int agentType : {4, 16, 70}) {
    const auto rows = byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, agentType).phases);
    EXPECT_EQ(rows.at(3).from, 2);
    EXPECT_EQ(rows.at(3).exec, "prg087.exe");
    EXPECT_EQ(rows.at(3).pre, 1);
  }
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, 53).phases).at(3).exec, "prg017.exe");
}

TEST(SiteReplication, VirtualServerAllowsThreeRestartsOnEveryRestartablePhase) {
  ScriptDir s;
  const WrittenRows w = run(s, &PopulateAppConf::populateSiteReplication, 106);
  // For agent type 106, every restartable phase restarts at itself up to 3 times with interval
  // 1200. Phase 3 alone is not restartable.
  for (const WrittenPhase& p : w.phases) {
    SCOPED_TRACE(p.phase);
    if (p.restartable == 1) {
      EXPECT_EQ(p.restartPhase, p.phase);
      EXPECT_EQ(p.maxRestarts, 3);
      EXPECT_EQ(p.restartInterval, 1200);
    } else {
      EXPECT_EQ(p.phase, 3);
      EXPECT_EQ(p.maxRestarts, 0);
    }
  }
  const auto rows = byPhase(w.phases);
  // onInt holds comma-terminated phase numbers. Phase 2 lists 3, 6 and 5 here, against "3,5," for
  // the other agent types, which write no phase 6.
  EXPECT_EQ(rows.at(2).onInt, "3,6,5,");
  EXPECT_EQ(rows.at(2).resume, 1);
  EXPECT_EQ(rows.at(3).onInt, "6,");
  EXPECT_EQ(rows.at(6).name, "Client Cleanup");
  EXPECT_EQ(rows.at(6).from, 8);
  EXPECT_EQ(rows.at(6).exec, "prg086.exe");
}

// Any other agent type: phases 1 to 5, differing from the virtual server's in phases 2 and 3,
// and in phase 4's type for the file-system agent types.
TEST(SiteReplication, OtherAgentTypesWriteFivePhasesDifferingWhereNamed) {
  // These are the cells in which every other agent type differs from 106.
  const std::set<Cell> always = {{2, "onInt"}, {2, "type"}, {2, "restart"}, {3, "onInt"}, {6, "row"}};
  // Returns the shared cells plus the extra ones a case needs.
  auto with = [&](std::initializer_list<Cell> more) {
    std::set<Cell> cells = always;
    cells.insert(more);
    return cells;
  };
  // Agent types 2 and 5 differ only in the shared cells. Agent types 1, 91 and 64 also differ in
  // phase 4's type, which is 0 for agent type 1 where 2 and 106 have 8192. Agent type 13 also
  // differs in phase 2's pre.
  const Differs others[] = {
      {2, always},
      {5, always},
      {1, with({{4, "type"}})},
      {91, with({{4, "type"}})},
      {64, with({{4, "type"}})},
      {13, with({{4, "type"}, {2, "pre"}})},
  };
  expectDifferingCells(&PopulateAppConf::populateSiteReplication, 106, others);

  ScriptDir s;
  const auto other = byPhase(run(s, &PopulateAppConf::populateSiteReplication, 2).phases);
  EXPECT_EQ(other.at(2).onInt, "3,5,");
  EXPECT_EQ(other.at(2).type, 0);
  // Phase 2 allows 10 restarts here, against agent type 106's 3.
  EXPECT_EQ(other.at(2).maxRestarts, 10);
  EXPECT_EQ(other.at(3).onInt, "");
  EXPECT_EQ(other.at(4).type, 8192);
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateSiteReplication, 1).phases).at(4).type, 0);

  const auto nas = byPhase(run(s, &PopulateAppConf::populateSiteReplication, 13).phases);
  EXPECT_EQ(nas.at(2).restartable, 0);
  EXPECT_EQ(nas.at(2).maxRestarts, 0);
  EXPECT_EQ(nas.at(2).pre, 0);
}

TEST(SiteReplication, GuardsWriteNothing) {
  // result is the value a call must return while writing nothing: 1 for agent types a guard skips,
  // 2 for those outside the tables.
  struct Case {
    AgentBuilder call;
    int agentType;
    int result;
  };
  // The file-system builder skips 106, and the database builder skips 9, 15, 27, 31, 32 and 69,
  // each returning 1. The remaining calls return 2.
  const Case cases[] = {
      {&PopulateAppConf::populateFSSiteReplication, 106, 1},
      {&PopulateAppConf::populateDBSiteReplication, 9, 1},
      {&PopulateAppConf::populateDBSiteReplication, 15, 1},
      {&PopulateAppConf::populateDBSiteReplication, 27, 1},
      {&PopulateAppConf::populateDBSiteReplication, 31, 1},
      {&PopulateAppConf::populateDBSiteReplication, 32, 1},
      {&PopulateAppConf::populateDBSiteReplication, 69, 1},
      {&PopulateAppConf::populateDBSiteReplication, 3, 2},
      {&PopulateAppConf::populateDBSiteReplication, 2, 2},
      {&PopulateAppConf::populateOracleSiteReplication, 61, 2},
      {&PopulateAppConf::populateDB2SiteReplication, 2, 2},
      {&PopulateAppConf::populatePostGreSqlReplication, 104, 2},
  };
  ScriptDir s;
  // One replication is written first, so n_hjID starts at 1. It must still be 1 after all twelve
  // refused calls.
  ASSERT_EQ(s.gen.populateSiteReplication(KQ_APP_VIRTUAL_SERVER), 1);
  for (const Case& c : cases) expectWritesNothing(s, call(c.call, c.agentType), c.result);
  EXPECT_EQ(n_hjID, 1);
}

TEST(SiteReplication, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  // These calls cover both row counts of populateSiteReplication: 106's six and 2's five.
  const BuilderCall calls[] = {
      call(&PopulateAppConf::populateSiteReplication, 106),
      call(&PopulateAppConf::populateSiteReplication, 2),
      call(&PopulateAppConf::populateOracleSiteReplication, 2),
      call(&PopulateAppConf::populateDB2SiteReplication, 37),
      call(&PopulateAppConf::populatePostGreSqlReplication, 125),
      call(&PopulateAppConf::populateDBSiteReplication, 81),
      call(&PopulateAppConf::populateFSSiteReplication, 19),
  };
  for (const BuilderCall& c : calls) expectStopsAtTheFirstFailedInsert(c);
}

}  // namespace
