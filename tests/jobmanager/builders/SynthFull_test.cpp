// The synthetic full and mining backup builders: which agent types get rows, the few agent types
// that differ from the rest, and the guard of the synthetic full.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// One builder with its operation id, its phase count and the agent types it writes rows for. Agent
// types not listed must be refused.
struct Family {
  const char* builder;
  AgentBuilder call;
  int operation;
  int phases;  // written and declared
  std::vector<int> agentTypes;
};

// Both synthetic-full families write operation 14, but with 13 and 11 phases. Agent types 11 and
// 13 appear only in the Windows list. The mining list overlaps both synthetic-full lists.
const Family kFamilies[] = {
    {"populateSynthFull", &PopulateAppConf::populateSynthFull, 14, 13,
     {1,  5,  7,  8,  10, 12, 14, 17, 18, 19, 20, 21, 22, 24, 25, 29, 35,  36,  37,  38,  40,  41,  44,  46,  48, 52,
      54, 55, 60, 62, 63, 64, 65, 67, 71, 74, 75, 76, 78, 80, 81, 86, 87, 90, 91, 104, 106, 125, 134, 135, 137, 139}},
    {"populateSynthFullForWindows", &PopulateAppConf::populateSynthFullForWindows, 14, 11,
     {11, 13, 33, 34, 42, 43, 88}},
    {"populateFileSystemMiningBkpLike", &PopulateAppConf::populateFileSystemMiningBkpLike, 70, 6,
     {11, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74, 81, 106}},
};

TEST(SynthFull, EachListedAgentTypeWritesOneOperationWithPhasesOneToN) {
  // Pins the length of the first list, so a dropped or duplicated agent type shows up here.
  ASSERT_EQ(kFamilies[0].agentTypes.size(), 52u);
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.builder);
    expectShapes(shapesOfEach(f.call, f.agentTypes, f.operation, 1, f.phases));
  }
}

// Against the family's first agent type: only the agent types named here differ, and only in the
// cells named.
TEST(SynthFull, AgentTypesDifferFromTheirFamilyOnlyWhereNamed) {
  // Each key is an agent type and each value the (phase, column) cells expected to differ from the
  // family's first agent type. An agent type without an entry must match that first one exactly;
  // the baselines are 1, 11 and 11.
  const std::map<int, std::set<Cell>> kSynthFull = {
      {54, {{11, "type"}}},
      {106, {{10, "name"}, {10, "from"}, {10, "exec"}, {10, "type"}, {12, "type"}, {13, "type"}}},
  };
  const std::map<int, std::set<Cell>> kSynthFullForWindows = {
      {13, {{7, "type"}, {9, "type"}, {10, "type"}}},
      {88, {{7, "type"}, {9, "type"}, {10, "type"}}},
  };
  const std::map<int, std::set<Cell>> kMining = {
      {106, {{4, "type"}, {5, "from"}, {5, "exec"}}},
  };
  // Indexed in step with kFamilies, so both arrays must keep the same order.
  const std::map<int, std::set<Cell>>* differences[] = {&kSynthFull, &kSynthFullForWindows, &kMining};

  for (int i = 0; i < 3; ++i) {
    const Family& f = kFamilies[i];
    SCOPED_TRACE(f.builder);
    std::vector<Differs> cases;
    for (int agentType : f.agentTypes) {
      const auto named = differences[i]->find(agentType);
      // An agent type missing from the map is expected to differ in no cell.
      cases.push_back({agentType, named == differences[i]->end() ? std::set<Cell>{} : named->second});
    }
    expectDifferingCells(f.call, f.agentTypes.front(), cases);
  }
}

TEST(SynthFull, DifferingCellValues) {
  ScriptDir s;
  // 2147483648 is 2^31, read back as a positive 64-bit value.
  const auto vantorel = byPhase(written(s, call(&PopulateAppConf::populateSynthFull, 54)).phases);
  EXPECT_EQ(vantorel.at(11).type, 2147483648LL);

  const auto virtualServer = byPhase(written(s, call(&PopulateAppConf::populateSynthFull, 106)).phases);
  EXPECT_EQ(virtualServer.at(10).name, "Synthetic Full");
  EXPECT_EQ(virtualServer.at(10).from, 9);
  EXPECT_EQ(virtualServer.at(10).exec, "NA");
  EXPECT_EQ(virtualServer.at(10).type, 0);
  EXPECT_EQ(virtualServer.at(12).type, 1040);
  EXPECT_EQ(virtualServer.at(13).type, 1040);

  // Agent types 13 and 88 both write type 8192 in phases 7, 9 and 10.
  for (int agentType : {13, 88}) {
    const auto turbo = byPhase(written(s, call(&PopulateAppConf::populateSynthFullForWindows, agentType)).phases);
    for (int p : {7, 9, 10}) EXPECT_EQ(turbo.at(p).type, 8192) << agentType << " phase " << p;
  }

  const auto mining = byPhase(written(s, call(&PopulateAppConf::populateFileSystemMiningBkpLike, 106)).phases);
  EXPECT_EQ(mining.at(4).type, 8192);
  EXPECT_EQ(mining.at(5).from, 2);
  EXPECT_EQ(mining.at(5).exec, "prg064.exe");
}

// The restartable run ends at phase 11. Phases 12 and 13 are neither restartable nor preemptable.
TEST(SynthFull, LastTwoPhasesAreNeitherRestartableNorPreemptable) {
  ScriptDir s;
  const auto rows = byPhase(written(s, call(&PopulateAppConf::populateSynthFull, 1)).phases);
  expectNotRestartable(rows.at(12));
  expectNotRestartable(rows.at(13));
  EXPECT_EQ(rows.at(11).restartable, 1);
}

// Both runs add to one script. texts().second is searched for 2147491840 (2^31 plus 8192) and
// 2147483648. No ", -" may appear, which would mark a bit-31 type written as a negative 32-bit
// number.
TEST(SynthFull, StubbingPhaseTypesWithBit31AreWrittenPositive) {
  ScriptDir s;
  ASSERT_EQ(s.gen.populateSynthFull(KQ_APP_NT_FS), 1);
  ASSERT_EQ(s.gen.populateSynthFull(static_cast<KQAppType>(54)), 1);
  const std::string phaseText = s.texts().second;
  EXPECT_NE(phaseText.find(", 2147491840, "), std::string::npos);
  EXPECT_NE(phaseText.find(", 2147483648, "), std::string::npos);
  EXPECT_EQ(phaseText.find(", -"), std::string::npos);
}

TEST(SynthFull, OperationNamesKeepTheirSpelling) {
  ScriptDir s;
  // The expected names are compared exactly, down to the leading space and the capitals of "FULL".
  EXPECT_EQ(written(s, call(&PopulateAppConf::populateSynthFullForWindows, 13)).ops.at(0).opName,
            " Turbo NAS Synthetic FULL Backup");
  EXPECT_EQ(written(s, call(&PopulateAppConf::populateSynthFullForWindows, 88)).ops.at(0).opName,
            "Turbo Centera Synthetic FULL Backup");
  for (int agentType : {24, 48})
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateSynthFull, agentType)).ops.at(0).opName,
              "SAN Volume Synthetic Full");
  for (int agentType : {65, 75})
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateSynthFull, agentType)).ops.at(0).opName,
              "Image Level Synthetic Full");
}

// The Oracle 7, Oracle 8i and DB2 DPF agents go through dispatchers that call the synthetic full;
// they have none, and the dispatchers must go on.
TEST(SynthFull, SkippedAgentTypesWriteNothingAndReturn1) {
  // A baseline run gives the script content first, so that an unchanged text after each skipped
  // agent type is a real check. The final n_hjID of 1 counts only that baseline run.
  ScriptDir s;
  ASSERT_EQ(s.gen.populateSynthFull(KQ_APP_NT_FS), 1);
  const auto before = s.texts();
  for (int agentType : {2, 23, 103}) {
    EXPECT_EQ(s.gen.populateSynthFull(static_cast<KQAppType>(agentType)), 1) << agentType;
    EXPECT_EQ(s.texts(), before);
  }
  EXPECT_EQ(n_hjID, 1);
}

TEST(SynthFull, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  // The Windows file systems have a synthetic full of their own.
  ScriptDir s;
  // 11 and 13 belong to the Windows family instead, and 1000 to no family.
  for (int agentType : {11, 13, 1000}) expectWritesNothing(s, call(&PopulateAppConf::populateSynthFull, agentType), 2);
  // Agent types 1 and 2 are not in the Windows list.
  for (int agentType : {1, 2})
    expectWritesNothing(s, call(&PopulateAppConf::populateSynthFullForWindows, agentType), 2);
  // Agent types 1 and 13 are not in the mining list.
  for (int agentType : {1, 13})
    expectWritesNothing(s, call(&PopulateAppConf::populateFileSystemMiningBkpLike, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

// Each family is run with its first agent type, which the family's table accepts.
TEST(SynthFull, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.builder);
    expectStopsAtTheFirstFailedInsert(call(f.call, f.agentTypes.front()));
  }
}

}  // namespace
