// The job-based restore, media prediction, Unix system recovery, offline mining restore and
// archive restore builders.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// ---- job-based restore

const std::vector<int> kIndexFreeRstAgentTypes = {1,  2,  5,  8,  11, 12, 13, 14, 17,  18,  19,  20,  21,
                                                  22, 23, 25, 29, 33, 34, 36, 37, 38,  40,  42,  43,  45,
                                                  53, 54, 56, 57, 58, 61, 62, 63, 64,  66,  67,  68,  73,
                                                  74, 80, 81, 83, 86, 89, 90, 91, 103, 125, 135, 1000};
// For these agent types, the job-based restore changes phase 4's type, and they all share the
// Oracle operation name.
const std::set<int> kOracle = {2, 22, 23, 80};

TEST(RecoveryRestore, JobBasedRestoreWritesFourPhasesForEveryListedAgentType) {
  // The count guards the list: 51 agent types, 1000 included.
  ASSERT_EQ(kIndexFreeRstAgentTypes.size(), 51u);
  std::vector<Shape> shapes;
  for (int agentType : kIndexFreeRstAgentTypes)
    shapes.push_back({call(&PopulateAppConf::populateIndexFreeRst, agentType), agentType, 40, 4, phaseNumbers(1, 4)});
  expectShapes(shapes);

  ScriptDir s;
  // maxInstances is 1 only for 36 and 38, and 10 for the rest.
  for (int agentType : kIndexFreeRstAgentTypes)
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateIndexFreeRst, agentType)).ops.at(0).maxInstances,
              agentType == 36 || agentType == 38 ? 1 : 10)
        << agentType;
}

TEST(RecoveryRestore, JobBasedRestoreOfOracleAgentTypesDiffersInTheZipPhaseType) {
  std::vector<Differs> cases;
  for (int agentType : kIndexFreeRstAgentTypes)
    cases.push_back({agentType, kOracle.contains(agentType) ? std::set<Cell>{{4, "type"}} : std::set<Cell>{}});
  // Agent type 1 is the reference. Only the Oracle agent types change phase 4's type, to 8192
  // instead of 0.
  expectDifferingCells(&PopulateAppConf::populateIndexFreeRst, 1, cases);

  ScriptDir s;
  for (int agentType : {1, 2})
    EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populateIndexFreeRst, agentType)).phases).at(4).type,
              agentType == 2 ? 8192 : 0);
}

TEST(RecoveryRestore, JobBasedRestoreNamesAndZipPhase) {
  ScriptDir s;
  for (int agentType : kOracle)
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateIndexFreeRst, agentType)).ops.at(0).opName,
              "Oracle Restore Job Based Restore");
  // The exact operation name string for agent type 20 is pinned.
  EXPECT_EQ(written(s, call(&PopulateAppConf::populateIndexFreeRst, 20)).ops.at(0).opName,
            "Solaris 64-bit FileS ystem Job Based Restore");

  // Agent type 1's phase 4 is "Zip", interrupted by 4 and resumed at 4. Phase 3 has type 80.
  const auto rows = byPhase(written(s, call(&PopulateAppConf::populateIndexFreeRst, 1)).phases);
  EXPECT_EQ(rows.at(4).name, "Zip");
  EXPECT_EQ(rows.at(4).onInt, "4,");
  EXPECT_EQ(rows.at(4).resume, 4);
  EXPECT_EQ(rows.at(3).type, 80);
}

// ---- media prediction and system recovery: any agent type

TEST(RecoveryRestore, MediaPredictionIsOnePhaseForAnyAgentType) {
  // The list mixes agent types, including 2 and 999, to show the builder has no agent-type table.
  const int agentTypes[] = {1, 6, 41, 88, 106, 128, 2, 999};
  std::vector<Shape> shapes;
  std::vector<Differs> cases;
  for (int agentType : agentTypes) {
    shapes.push_back({call(&PopulateAppConf::populateMediaPrediction, agentType), agentType, 26, 1, {1}});
    // Only the Documentum agent runs another program.
    cases.push_back({agentType, agentType == 128 ? std::set<Cell>{{1, "exec"}} : std::set<Cell>{}});
  }
  expectShapes(shapes);
  expectDifferingCells(&PopulateAppConf::populateMediaPrediction, 1, cases);

  ScriptDir s;
  for (int agentType : agentTypes) {
    const WrittenRows w = written(s, call(&PopulateAppConf::populateMediaPrediction, agentType));
    EXPECT_EQ(w.ops.at(0).opName, "Media Prediction");
    EXPECT_EQ(w.ops.at(0).maxInstances, 10);
    // Only 128 runs prg094.exe. Every other agent type runs prg017.exe.
    EXPECT_EQ(w.phases.at(0).exec, agentType == 128 ? "prg094.exe" : "prg017.exe");
  }
}

TEST(RecoveryRestore, SystemRecoveryIsTheSameForAnyAgentType) {
  // Agent type 1 is included to show that non-Unix agent types get the same three phases.
  const int agentTypes[] = {17, 18, 19, 20, 21, 29, 36, 38, 63, 64, 74, 1};
  std::vector<Shape> shapes;
  for (int agentType : agentTypes)
    shapes.push_back({call(&PopulateAppConf::populateUnixSRRestore, agentType), agentType, 48, 3, phaseNumbers(1, 3)});
  expectShapes(shapes);
  expectSamePhaseRows(&PopulateAppConf::populateUnixSRRestore, 19, agentTypes);
}

// ---- offline mining restore

TEST(RecoveryRestore, OfflineMiningRestoreDiffersOnlyInThePhase2Program) {
  std::vector<Shape> shapes;
  for (int agentType : {41, 46, 78})
    shapes.push_back(
        {call(&PopulateAppConf::populateOfflineMiningRst, agentType), agentType, 66, 5, phaseNumbers(1, 5)});
  expectShapes(shapes);
  // Agent type 46 is the reference. 78 is identical, and 41 changes only phase 2's program,
  // prg090.exe instead of prg091.exe.
  const Differs cases[] = {{78, {}}, {41, {{2, "exec"}}}};
  expectDifferingCells(&PopulateAppConf::populateOfflineMiningRst, 46, cases);

  ScriptDir s;
  EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populateOfflineMiningRst, 46)).phases).at(2).exec, "prg091.exe");
  EXPECT_EQ(byPhase(written(s, call(&PopulateAppConf::populateOfflineMiningRst, 41)).phases).at(2).exec, "prg090.exe");
}

// ---- archive restore

BuilderCall archiveRestore(int agentType, int operation) {
  // Wraps the archive restore builder, which takes the caller's operation type.
  return call(&PopulateAppConf::populateTessaronRst, agentType, operation);
}

// Ten agent types are called under both 29 and 25, while 106, 124 and 131 only under 29. That
// makes 23 calls in all.
std::vector<std::pair<int, int>> archiveRestoreCalls() {
  std::vector<std::pair<int, int>> calls;
  for (int agentType : {45, 56, 57, 58, 66, 73, 82, 83, 89, 90})
    calls.insert(calls.end(), {{agentType, 29}, {agentType, 25}});
  calls.insert(calls.end(), {{106, 29}, {124, 29}, {131, 29}});
  return calls;
}

TEST(RecoveryRestore, ArchiveRestoreIsWrittenUnderEachOperationTypeItsCallersGive) {
  // These agent types run prg001.exe instead of prg161.exe.
  const std::set<int> mailArchiving = {45, 56, 57, 82};
  std::vector<Shape> shapes;
  for (const auto& [agentType, operation] : archiveRestoreCalls())
    shapes.push_back({archiveRestore(agentType, operation), agentType, operation, 1, {1}});
  expectShapes(shapes);

  ScriptDir s;
  const WrittenRows base = written(s, archiveRestore(58, 29));
  EXPECT_EQ(base.phases.at(0).exec, "prg161.exe");
  EXPECT_EQ(base.phases.at(0).upd, 0);
  // Each call is compared with 58 under 29. For example, 45 under 25 differs in both exec, because
  // 45 is a mail-archiving agent type, and upd, which becomes 3600 because the operation is not
  // 29.
  for (const auto& [agentType, operation] : archiveRestoreCalls()) {
    SCOPED_TRACE(std::to_string(agentType) + " " + std::to_string(operation));
    const WrittenRows w = written(s, archiveRestore(agentType, operation));
    EXPECT_EQ(w.ops.at(0).maxInstances, 50);
    std::set<Cell> cells;
    if (mailArchiving.contains(agentType)) cells.insert({1, "exec"});
    if (operation != 29) cells.insert({1, "upd"});
    EXPECT_EQ(differingCells(base.phases, w.phases), cells);
    EXPECT_EQ(w.phases.at(0).exec, mailArchiving.contains(agentType) ? "prg001.exe" : "prg161.exe");
    EXPECT_EQ(w.phases.at(0).upd, operation == 29 ? 0 : 3600);
  }
}

TEST(RecoveryRestore, ArchiveRestoreNames) {
  ScriptDir s;
  // 45 keeps its name under both operation types.
  EXPECT_EQ(written(s, archiveRestore(45, 29)).ops.at(0).opName, "Ex2K Archiving Restore");
  EXPECT_EQ(written(s, archiveRestore(45, 25)).ops.at(0).opName, "Ex2K Archiving Restore");
  EXPECT_EQ(written(s, archiveRestore(82, 29)).ops.at(0).opName, "Recover");
  EXPECT_EQ(written(s, archiveRestore(106, 29)).ops.at(0).opName, "VirtualServer Archiving restore");
  EXPECT_EQ(written(s, archiveRestore(124, 29)).ops.at(0).opName, "Content Store restore");
}

// ---- guards, and agent types outside the tables

TEST(RecoveryRestore, SkippedAgentTypesWriteNothingAndReturn1) {
  // Agent type 137, and 139 for media prediction, are skipped with a return of 1.
  ScriptDir s;
  expectWritesNothing(s, call(&PopulateAppConf::populateIndexFreeRst, 137), 1);
  expectWritesNothing(s, call(&PopulateAppConf::populateMediaPrediction, 137), 1);
  expectWritesNothing(s, call(&PopulateAppConf::populateMediaPrediction, 139), 1);
}

TEST(RecoveryRestore, UnlistedAgentTypesWriteNothingAndReturn2) {
  ScriptDir s;
  for (int agentType : {6, 9, 139, 600})
    expectWritesNothing(s, call(&PopulateAppConf::populateIndexFreeRst, agentType), 2);
  for (int agentType : {1, 45, 77})
    expectWritesNothing(s, call(&PopulateAppConf::populateOfflineMiningRst, agentType), 2);
  // The archive restore lists its agent types under the operation types their callers give.
  for (const auto& [agentType, operation] : std::vector<std::pair<int, int>>{{1, 29}, {67, 29}, {106, 25}, {45, 5}})
    expectWritesNothing(s, archiveRestore(agentType, operation), 2);
  EXPECT_EQ(n_hjID, 0);
}

TEST(RecoveryRestore, WithoutScriptsStopsAtTheFailedInsertAndReturns2) {
  // One failing-insert run per builder, with an agent type each builder accepts.
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateIndexFreeRst, 1));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateMediaPrediction, 1));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateUnixSRRestore, 19));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateOfflineMiningRst, 41));
  expectStopsAtTheFirstFailedInsert(archiveRestore(45, 29));
}

}  // namespace
