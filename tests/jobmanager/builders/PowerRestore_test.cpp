// The power restore, power find-and-retrieve and find-and-retrieve builders.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// The agent types a full run gives the power find-and-retrieve; the power restore has the
// virtual server besides, and both accept the central server.
const std::vector<int> kPwrSearchAgentTypes = {1,  7,  8,  10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 24,
                                               25, 29, 33, 34, 35, 36, 38, 40, 41, 42, 43, 44, 45, 46,
                                               48, 52, 54, 55, 56, 57, 58, 60, 63, 64, 65, 66, 67, 68,
                                               71, 73, 74, 75, 76, 78, 82, 83, 86, 87, 88, 89, 90, 91};
// The vector is taken by value, so the shared lists stay unchanged. The extra agent types are
// appended to a copy.
std::vector<int> withOthers(std::vector<int> agentTypes, std::initializer_list<int> others) {
  agentTypes.insert(agentTypes.end(), others);
  return agentTypes;
}
// The power restore list is the search list plus 106. Agent type 1000 is appended in each test
// because it belongs to neither list.
const std::vector<int> kPowerRstAgentTypes = withOthers(kPwrSearchAgentTypes, {106});
// These agent types get maxInstances 1 in both power operations. Every other agent type gets 10.
const std::set<int> kSingleInstance = {8, 14, 35, 36, 38, 41, 44, 46, 54, 55, 78};

TEST(PowerRestore, EachAgentTypeWritesOneOperation) {
  // The two counts guard the lists against stray edits: 56 search agent types plus 106 gives 57.
  ASSERT_EQ(kPowerRstAgentTypes.size(), 57u);
  ASSERT_EQ(kPwrSearchAgentTypes.size(), 56u);
  std::vector<Shape> shapes;
  for (int agentType : withOthers(kPowerRstAgentTypes, {1000}))
    shapes.push_back({call(&PopulateAppConf::populatePowerRst, agentType), agentType, 54, 5, phaseNumbers(1, 5)});
  // No "Find" phase, though five are declared.
  for (int agentType : withOthers(kPwrSearchAgentTypes, {1000}))
    shapes.push_back({call(&PopulateAppConf::populatePwrSearchAndRetrieve, agentType), agentType, 55, 5, {2, 3, 4, 5}});
  // Only 67 and 68 have the plain find-and-retrieve.
  for (int agentType : {67, 68})
    shapes.push_back(
        {call(&PopulateAppConf::populateSearchAndRetrieve, agentType), agentType, 49, 5, phaseNumbers(1, 5)});
  expectShapes(shapes);
}

TEST(PowerRestore, MaxInstancesIs1OnlyForTheNamedAgentTypes) {
  ScriptDir s;
  for (int agentType : withOthers(kPowerRstAgentTypes, {1000})) {
    SCOPED_TRACE(agentType);
    // 106 is skipped for the search builder because that builder rejects it, as a later test
    // shows.
    const int expected = kSingleInstance.contains(agentType) ? 1 : 10;
    EXPECT_EQ(written(s, call(&PopulateAppConf::populatePowerRst, agentType)).ops.at(0).maxInstances, expected);
    if (agentType != 106) {
      EXPECT_EQ(written(s, call(&PopulateAppConf::populatePwrSearchAndRetrieve, agentType)).ops.at(0).maxInstances,
                expected);
    }
  }
}

TEST(PowerRestore, PowerRestoreCarriesTheOrdinaryRestoresName) {
  ScriptDir s;
  for (int agentType : withOthers(kPowerRstAgentTypes, {1000})) {
    SCOPED_TRACE(agentType);
    // For every agent type, the power restore's operation name must equal the one populateRst
    // writes.
    const WrittenRows restore = written(s, call(&PopulateAppConf::populateRst, agentType));
    const WrittenRows power = written(s, call(&PopulateAppConf::populatePowerRst, agentType));
    EXPECT_EQ(power.ops.at(0).opName, restore.ops.at(0).opName);
  }
}

TEST(PowerRestore, OnlyThePhase2NameVariesByAgentType) {
  // Phase 2 becomes "Recover" for the first set and "Retrieve" for the second. It stays "Restore"
  // for agent type 1, the reference.
  const std::set<int> recover = {45, 56, 57, 58, 66, 73, 82, 83, 89, 90};
  const std::set<int> retrieve = {67, 68};
  const std::set<Cell> renamed = {{2, "name"}};
  std::vector<Differs> cases;
  for (int agentType : withOthers(kPowerRstAgentTypes, {1000})) {
    const bool isRenamed = recover.contains(agentType) || retrieve.contains(agentType);
    cases.push_back({agentType, isRenamed ? renamed : std::set<Cell>{}});
  }
  expectDifferingCells(&PopulateAppConf::populatePowerRst, 1, cases);

  ScriptDir s;
  EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populatePowerRst, 1)).phases).at(2).name, "Restore");
  EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populatePowerRst, 45)).phases).at(2).name, "Recover");
  EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populatePowerRst, 67)).phases).at(2).name, "Retrieve");
}

TEST(PowerRestore, PowerFindAndRetrieveIsTheSameForEveryAgentType) {
  // Agent type 1 is the reference for every search agent type and for 1000.
  expectSamePhaseRows(&PopulateAppConf::populatePwrSearchAndRetrieve, 1, withOthers(kPwrSearchAgentTypes, {1000}));
}

TEST(PowerRestore, CentralServerIsAcceptedThoughNoEntryPassesIt) {
  ScriptDir s;
  // 1000 gets its own operation names from both power builders.
  EXPECT_EQ(written(s, call(&PopulateAppConf::populatePowerRst, 1000)).ops.at(0).opName, "TrovServ ER Restore");
  EXPECT_EQ(written(s, call(&PopulateAppConf::populatePwrSearchAndRetrieve, 1000)).ops.at(0).opName,
            "TrovServ ER Power Find And Retrieve");
}

TEST(PowerRestore, FindAndRetrieveDiffersFromThePowerOneInItsFindRetrieveAndCleanupPhases) {
  ScriptDir s;
  const WrittenRows power = written(s, call(&PopulateAppConf::populatePwrSearchAndRetrieve, 67));
  const WrittenRows plain = written(s, call(&PopulateAppConf::populateSearchAndRetrieve, 67));
  // The plain builder adds a "Find" phase 1, starts phase 3 from 5 with onInt "4,5,", and gives
  // phase 4 type 133120 instead of 141312.
  EXPECT_EQ(differingCells(power.phases, plain.phases),
            (std::set<Cell>{{1, "row"}, {3, "from"}, {3, "onInt"}, {4, "type"}}));
  const auto rows = byPhase(plain.phases);
  EXPECT_EQ(rows.at(1).name, "Find");
  EXPECT_EQ(rows.at(3).from, 5);
  EXPECT_EQ(rows.at(3).onInt, "4,5,");
  EXPECT_EQ(rows.at(4).type, 133120);
  EXPECT_EQ(byPhase(power.phases).at(4).type, 141312);

  // Agent type 68's rows are identical to agent type 67's.
  const WrittenRows other = written(s, call(&PopulateAppConf::populateSearchAndRetrieve, 68));
  EXPECT_TRUE(differingCells(plain.phases, other.phases).empty());
}

TEST(PowerRestore, SkellinGetsNoPowerOperations) {
  ScriptDir s;
  // Agent type 137 is skipped with a return of 1, unlike unlisted agent types, which return 2.
  expectWritesNothing(s, call(&PopulateAppConf::populatePowerRst, 137), 1);
  expectWritesNothing(s, call(&PopulateAppConf::populatePwrSearchAndRetrieve, 137), 1);
}

TEST(PowerRestore, UnlistedAgentTypesWriteNothingAndReturn2) {
  ScriptDir s;
  // 106 is accepted by the power restore but rejected by the power find-and-retrieve.
  for (int agentType : {2, 9, 139, 600}) expectWritesNothing(s, call(&PopulateAppConf::populatePowerRst, agentType), 2);
  for (int agentType : {2, 106, 139})
    expectWritesNothing(s, call(&PopulateAppConf::populatePwrSearchAndRetrieve, agentType), 2);
  for (int agentType : {1, 45, 137})
    expectWritesNothing(s, call(&PopulateAppConf::populateSearchAndRetrieve, agentType), 2);
}

TEST(PowerRestore, WithoutScriptsStopsAtTheFailedInsertAndReturns2) {
  // One failing-insert run per builder, with an agent type each builder accepts.
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populatePowerRst, 1));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populatePwrSearchAndRetrieve, 1));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateSearchAndRetrieve, 67));
}

}  // namespace
