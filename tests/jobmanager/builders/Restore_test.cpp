// The restore builders: nine phases for every listed agent type, edited by per-agent-type
// rules, and the seven-phase restore of the SharePoint V2 documents agent.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// The restore builder, which every test in this file calls.
constexpr AgentBuilder kRst = &PopulateAppConf::populateRst;

WrittenRows restore(ScriptDir& s, int agentType) { return written(s, call(kRst, agentType)); }

// The agent types that write the table's rows unchanged, and every other agent type with the
// cells its rules change.
const int kTableAgentTypes[] = {7,  8,  10, 14, 24, 25, 35, 40, 41,  44,  46,  48,  52,
                                54, 55, 60, 65, 75, 76, 86, 87, 88, 124, 131, 1000};

// Each entry groups the agent types whose rows differ from agent type 7's rows in the same cells.
// casesOf() expands the groups into one case per agent type. Agent type 78 is absent because it
// gets the seven-phase restore.
const DifferAlike kEdited[] = {
    {{45, 56, 57, 58, 66, 73, 82, 83, 89, 90}, {{2, "name"}}},
    {{67, 68}, {{2, "name"}}},
    {{71}, {{2, "exec"}}},  // from 5, as in the table
    {{137}, {{2, "from"}, {2, "exec"}, {2, "onInt"}}},
    {{139}, {{2, "from"}, {2, "exec"}, {4, "type"}, {6, "type"}}},
    {{13}, {{2, "restart"}, {2, "pre"}, {4, "type"}}},
    {{106}, {{2, "onInt"}, {2, "type"}, {3, "onInt"}, {4, "type"}, {6, "from"}, {6, "exec"}, {6, "type"}}},
    {{1, 11, 12, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 74, 91}, {{4, "type"}}},
    {{64}, {{4, "type"}, {7, "type"}}},
    {{134}, {{8, "type"}, {9, "type"}}},
};

TEST(Restore, EveryListedAgentTypeWritesOneNinePhaseOperation) {
  std::vector<int> all(std::begin(kTableAgentTypes), std::end(kTableAgentTypes));
  for (const DifferAlike& e : kEdited) all.insert(all.end(), e.agentTypes.begin(), e.agentTypes.end());
  // The count guards the lists: 25 table agent types plus 37 edited ones makes 62.
  ASSERT_EQ(all.size(), 62u);

  std::vector<Shape> shapes;
  for (int agentType : all) shapes.push_back({call(kRst, agentType), agentType, 5, 9, phaseNumbers(1, 9)});
  expectShapes(shapes);
}

TEST(Restore, MaxInstancesIs1OnlyForTheNamedAgentTypes) {
  const std::set<int> single = {8, 14, 35, 36, 38, 41, 44, 46, 54, 55, 137};
  ScriptDir s;
  std::vector<int> sample = {1, 7, 13, 45, 106, 139, 1000};
  sample.insert(sample.end(), single.begin(), single.end());
  // The sample covers every single-instance agent type plus some others that must get 10.
  for (int agentType : sample)
    EXPECT_EQ(restore(s, agentType).ops.at(0).maxInstances, single.contains(agentType) ? 1 : 10) << agentType;
}

TEST(Restore, AgentTypesDifferFromTheTableOnlyWhereTheirRulesSay) {
  // Table agent types must match agent type 7 exactly. Edited ones must differ only in their
  // group's cells.
  std::vector<Differs> cases = casesOf(kEdited);
  for (int agentType : kTableAgentTypes) cases.push_back({agentType, {}});
  expectDifferingCells(kRst, 7, cases);
}

TEST(Restore, RuleValues) {
  ScriptDir s;
  EXPECT_EQ(byPhase(restore(s, 45).phases).at(2).name, "Recover");
  EXPECT_EQ(byPhase(restore(s, 67).phases).at(2).name, "Retrieve");

  const auto nas = byPhase(restore(s, 13).phases);
  // Agent type 13's phase 2 loses its restart, but phase 4 keeps its own.
  expectNotRestartable(nas.at(2));
  EXPECT_EQ(nas.at(4).restartable, 1);  // "Zip" still restarts at phase 4
  EXPECT_EQ(nas.at(4).restartPhase, 4);
  EXPECT_EQ(nas.at(4).type, 0);

  // Agent type 137's phase 2 has no onInt and resumes at 1.
  const auto skellin = byPhase(restore(s, 137).phases);
  EXPECT_EQ(skellin.at(2).onInt, "");
  EXPECT_EQ(skellin.at(2).resume, 1);

  const auto virtualServer = byPhase(restore(s, 106).phases);
  // Agent type 106's phase 6 runs prg017.exe from 5 with type 131072.
  EXPECT_EQ(virtualServer.at(2).onInt, "3,6,5,");
  EXPECT_EQ(virtualServer.at(2).type, 16777216);
  EXPECT_EQ(virtualServer.at(3).onInt, "6,");
  EXPECT_EQ(virtualServer.at(6).from, 5);
  EXPECT_EQ(virtualServer.at(6).exec, "prg017.exe");
  EXPECT_EQ(virtualServer.at(6).type, 131072);

  const auto azure = byPhase(restore(s, 139).phases);
  EXPECT_EQ(azure.at(6).exec, "prg086.exe");
  EXPECT_EQ(azure.at(6).type, 131072);
  EXPECT_EQ(azure.at(4).type, 0);

  EXPECT_EQ(byPhase(restore(s, 64).phases).at(7).type, 0);
  const auto cloud = byPhase(restore(s, 134).phases);
  EXPECT_EQ(cloud.at(8).type, 0);
  EXPECT_EQ(cloud.at(9).type, 0);
}

TEST(Restore, SharedOperationNames) {
  ScriptDir s;
  for (int agentType : {24, 48}) EXPECT_EQ(restore(s, agentType).ops.at(0).opName, "SAN Volume Restore");
  for (int agentType : {65, 75}) EXPECT_EQ(restore(s, agentType).ops.at(0).opName, "Image Level Restore");
}

TEST(Restore, SharePointV2DocumentsGetTheSevenPhaseRestoreOnly) {
  ScriptDir s;
  const WrittenRows w = restore(s, 78);
  ASSERT_EQ(w.ops.size(), 1u);
  EXPECT_EQ(w.ops[0].id, 1);
  EXPECT_EQ(w.ops[0].agentType, 78);
  EXPECT_EQ(w.ops[0].operation, 5);
  EXPECT_EQ(w.ops[0].opName, "SharePoint V2 Doc Restore");
  EXPECT_EQ(w.ops[0].numPhases, 7);
  ASSERT_EQ(w.phases.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w.phases[i].phase, i + 1);
    EXPECT_EQ(w.phases[i].opTableId, 1);
  }
  // Phase 4's type, 16777216, is the value the other SharePoint agent type clears.
  EXPECT_EQ(byPhase(w.phases).at(4).type, 16777216);

  // Called directly, it writes the same rows.
  ASSERT_EQ(s.gen.populateSharepointRst(KQ_APP_SHAREPOINT_V2_DOC), 1);
  // Calling the SharePoint builder directly must give the same phases as going through the restore
  // builder.
  EXPECT_TRUE(differingCells(w.phases, s.take().phases).empty());
}

TEST(Restore, SharePointRestoreForAnotherAgentTypeClearsOnlyPhase4Type) {
  ScriptDir s;
  const WrittenRows v2 = restore(s, 78);
  ASSERT_EQ(s.gen.populateSharepointRst(KQ_APP_SHAREPOINT_DOC), 1);
  const WrittenRows other = s.take();
  // KQ_APP_SHAREPOINT_DOC is written under agent type 46, and it differs from 78 only by phase 4's
  // type, which is 0.
  EXPECT_EQ(other.ops.at(0).agentType, 46);
  EXPECT_EQ(differingCells(v2.phases, other.phases), (std::set<Cell>{{4, "type"}}));
  EXPECT_EQ(byPhase(other.phases).at(4).type, 0);
}

TEST(Restore, UnlistedAgentTypesWriteNothingAndReturn2) {
  ScriptDir s;
  // Agent types outside every list return 2, and n_hjID is still 0 afterwards.
  for (int agentType : {2, 6, 9, 600}) expectWritesNothing(s, call(kRst, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

TEST(Restore, WithoutScriptsStopsAtTheFirstRowAndReturns2) {
  // 78 takes the seven-phase path, so both restore paths are covered.
  for (int agentType : {1, 78}) expectStopsAtTheFirstFailedInsert(call(kRst, agentType));
}

}  // namespace
