// The site replication builders: operation 105 for each agent type a run passes, how the agent
// types differ from one another, and the guards.
#include <gtest/gtest.h>

#include "support/FailedInserts.h"
#include "support/WrittenRows.h"

namespace {

using Builder = int (PopulateAppConf::*)(KQAppType);

// A builder as called for a group of agent types: its name for the trace, the member to call, the
// agent types passed, the phase rows each call writes and the phase count its operation row
// declares. The two counts differ only for agent types 2 and 13, which get five rows under an
// operation that declares 6.
struct Shape {
  const char* builder;
  Builder call;
  std::vector<int> agentTypes;
  int rowsWritten;
  int numPhases;
};

// The first test walks these in order in one script directory, so the operation ids run 1 for 106,
// 2 and 3 for 2 and 13, 4 to 7 for the Oracle types, and on to 33 for the last file-system type.
const Shape kShapes[] = {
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

// Calls the builder on s's generator through the member pointer, expects 1 and returns s.take();
// the tests below expect each take to hold only the rows written since the previous one.
WrittenRows run(ScriptDir& s, Builder call, int agentType) {
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 1) << "agent type " << agentType;
  return s.take();
}

TEST(SiteReplication, EachAgentTypeWritesOneSiteReplicationWithPhasesOneToN) {
  ScriptDir s;
  // Counts the operation rows written so far; each call adds one, so after the increment its row's
  // id must equal the count.
  int expectedId = 0;
  for (const Shape& shape : kShapes) {
    for (int agentType : shape.agentTypes) {
      SCOPED_TRACE(std::string(shape.builder) + " " + std::to_string(agentType));
      const WrittenRows w = run(s, shape.call, agentType);
      ++expectedId;
      ASSERT_EQ(w.ops.size(), 1u);
      EXPECT_EQ(w.ops[0].id, expectedId);
      EXPECT_EQ(w.ops[0].agentType, agentType);
      EXPECT_EQ(w.ops[0].operation, 105);
      EXPECT_EQ(w.ops[0].opName, "Site Replication");
      EXPECT_EQ(w.ops[0].maxInstances, 1);
      EXPECT_EQ(w.ops[0].numPhases, shape.numPhases);
      // ASSERT, so that a short row list stops the test before the loop below indexes past it.
      ASSERT_EQ(static_cast<int>(w.phases.size()), shape.rowsWritten);
      for (int i = 0; i < shape.rowsWritten; ++i) {
        EXPECT_EQ(w.phases[i].phase, i + 1);
        EXPECT_EQ(w.phases[i].opTableId, expectedId);
      }
    }
  }
}

// One agent type and the cells, each a phase number with a column name, in which its phase rows
// should differ from those of the base agent type.
struct Differs {
  int agentType;
  std::set<Cell> cells;
};

// Runs the base agent type once, then each case in the same directory, and compares each case's
// phase rows with the base's through differingCells; an empty set means they match cell for cell.
void expectDifferences(Builder call, int baseAgentType, std::initializer_list<Differs> cases) {
  ScriptDir s;
  const WrittenRows base = run(s, call, baseAgentType);
  for (const Differs& c : cases) {
    SCOPED_TRACE(c.agentType);
    EXPECT_EQ(differingCells(base.phases, run(s, call, c.agentType).phases), c.cells);
  }
}

TEST(SiteReplication, AgentTypesOfOneTableDifferOnlyWhereNamed) {
  // The other Oracle and DB2 agent types write exactly the phase rows of the first in their group.
  expectDifferences(&PopulateAppConf::populateOracleSiteReplication, 2, {{22, {}}, {23, {}}, {80, {}}});
  expectDifferences(&PopulateAppConf::populateDB2SiteReplication, 37, {{62, {}}, {103, {}}});

  // Agent types 4, 16 and 70 differ from agent type 5 in phase 3's start and program;
  // PerAgentTypeCellValues pins those values.
  const std::set<Cell> databaseRestore = {{3, "from"}, {3, "exec"}};
  expectDifferences(&PopulateAppConf::populateDBSiteReplication, 5,
                    {{81, {{3, "from"}, {3, "exec"}, {3, "pre"}}},
                     {4, databaseRestore},
                     {16, databaseRestore},
                     {70, databaseRestore},
                     {53, {{3, "exec"}}}});  // from 5, as agent type 5's

  // Each file-system agent type except 64 and 13 writes agent type 19's rows, and so does agent
  // type 1, which is missing from that builder's list in kShapes.
  expectDifferences(&PopulateAppConf::populateFSSiteReplication, 19,
                    {{20, {}},
                     {74, {}},
                     {17, {}},
                     {18, {}},
                     {21, {}},
                     {29, {}},
                     {33, {}},
                     {34, {}},
                     {38, {}},
                     {36, {}},
                     {42, {}},
                     {43, {}},
                     {63, {}},
                     {64, {{2, "exec"}}},
                     {13, {{2, "restart"}, {2, "pre"}}},
                     {1, {}}});  // any other agent type: the table's rows
}

TEST(SiteReplication, PerAgentTypeCellValues) {
  ScriptDir s;
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateFSSiteReplication, 64).phases).at(2).exec, "prg066.exe");

  const auto nas = byPhase(run(s, &PopulateAppConf::populateFSSiteReplication, 13).phases);
  EXPECT_EQ(nas.at(2).restartable, 0);
  EXPECT_EQ(nas.at(2).restartPhase, 0);
  EXPECT_EQ(nas.at(2).maxRestarts, 0);
  EXPECT_EQ(nas.at(2).restartInterval, 0);
  EXPECT_EQ(nas.at(2).pre, 0);
  // Agent type 13 drops phase 2's restarts, but phase 4 keeps restarting at itself.
  EXPECT_EQ(nas.at(4).restartPhase, 4);  // "Zip" still restarts at itself

  const auto sqlServer = byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, 81).phases);
  EXPECT_EQ(sqlServer.at(3).from, 2);
  EXPECT_EQ(sqlServer.at(3).exec, "prg060.exe");
  EXPECT_EQ(sqlServer.at(3).pre, 0);
  EXPECT_EQ(sqlServer.at(3).restartable, 1);
  EXPECT_EQ(sqlServer.at(3).restartPhase, 3);

  for (int agentType : {4, 16, 70}) {
    const auto rows = byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, agentType).phases);
    EXPECT_EQ(rows.at(3).from, 2);
    EXPECT_EQ(rows.at(3).exec, "prg087.exe");
    EXPECT_EQ(rows.at(3).pre, 1);
  }
  // Agent type 53 runs its own program in phase 3 but keeps agent type 5's start.
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateDBSiteReplication, 53).phases).at(3).exec, "prg017.exe");
}

TEST(SiteReplication, VirtualServerAllowsThreeRestartsOnEveryRestartablePhase) {
  ScriptDir s;
  const WrittenRows w = run(s, &PopulateAppConf::populateSiteReplication, 106);
  for (const WrittenPhase& p : w.phases) {
    SCOPED_TRACE(p.phase);
    // Phase 3 is the one phase written without restarts; each of the others restarts at itself, up
    // to 3 times and 1200 apart.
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
  // The interruption lists end each phase number with a comma, as the setters write them.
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
  // The cells in which each of agent types 2, 5, 1, 91, 64 and 13 differs from 106: phases 2 and
  // 3, plus phase 6, which only 106 writes.
  const std::set<Cell> always = {{2, "onInt"}, {2, "type"}, {2, "restart"}, {3, "onInt"}, {6, "row"}};
  auto with = [&](std::initializer_list<Cell> more) {
    std::set<Cell> cells = always;
    cells.insert(more);
    return cells;
  };
  // Agent types 2 and 5 differ in only those cells; agent types 1, 91, 64 and 13 also change phase
  // 4's type, and 13 also changes phase 2's pre flag.
  expectDifferences(&PopulateAppConf::populateSiteReplication, 106,
                    {{2, always},
                     {5, always},
                     {1, with({{4, "type"}})},
                     {91, with({{4, "type"}})},
                     {64, with({{4, "type"}})},
                     {13, with({{4, "type"}, {2, "pre"}})}});

  ScriptDir s;
  const auto other = byPhase(run(s, &PopulateAppConf::populateSiteReplication, 2).phases);
  EXPECT_EQ(other.at(2).onInt, "3,5,");
  EXPECT_EQ(other.at(2).type, 0);
  EXPECT_EQ(other.at(2).maxRestarts, 10);
  EXPECT_EQ(other.at(3).onInt, "");
  // 8192 for agent type 2, but 0 for agent type 1, which is where the phase 4 type differs.
  EXPECT_EQ(other.at(4).type, 8192);
  EXPECT_EQ(byPhase(run(s, &PopulateAppConf::populateSiteReplication, 1).phases).at(4).type, 0);

  const auto nas = byPhase(run(s, &PopulateAppConf::populateSiteReplication, 13).phases);
  EXPECT_EQ(nas.at(2).restartable, 0);
  EXPECT_EQ(nas.at(2).maxRestarts, 0);
  EXPECT_EQ(nas.at(2).pre, 0);
}

TEST(SiteReplication, GuardsWriteNothing) {
  struct Case {
    Builder call;
    int agentType;
    int result;
  };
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
  // This single run takes id 1, so n_hjID reads 1 before the guarded calls.
  ASSERT_EQ(s.gen.populateSiteReplication(KQ_APP_VIRTUAL_SERVER), 1);
  const auto before = s.texts();
  for (const Case& c : cases) {
    // The expected results are 1 for some calls and 2 for others; in either case the script texts
    // and n_hjID must not change.
    EXPECT_EQ((s.gen.*c.call)(static_cast<KQAppType>(c.agentType)), c.result) << c.agentType;
    EXPECT_EQ(s.texts(), before);
    EXPECT_EQ(n_hjID, 1);
  }
}

TEST(SiteReplication, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  struct Case {
    Builder call;
    int agentType;
  };
  const Case cases[] = {
      {&PopulateAppConf::populateSiteReplication, 106},       {&PopulateAppConf::populateSiteReplication, 2},
      {&PopulateAppConf::populateOracleSiteReplication, 2},   {&PopulateAppConf::populateDB2SiteReplication, 37},
      {&PopulateAppConf::populatePostGreSqlReplication, 125}, {&PopulateAppConf::populateDBSiteReplication, 81},
      {&PopulateAppConf::populateFSSiteReplication, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agentType);
    // Each builder is paired with an agent type it writes rows for, and the shared helper checks
    // that, once inserts fail, it stops at its first row and returns 2.
    expectStopsAtTheFirstFailedInsert(
        [&c](PopulateAppConf& g) { return (g.*c.call)(static_cast<KQAppType>(c.agentType)); });
  }
}

}  // namespace
