// The snap backup and backup copy builders: one table per operation, with phase types by group
// of agent types and other programs for a few agent types.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "support/BuilderRuns.h"

namespace {

// snap runs the snap backup (operation 59) and copy runs the backup copy (operation 60) for one
// agent type in the shared ScriptDir.
WrittenRows snap(ScriptDir& s, int agentType) {
  return written(s, call(&PopulateAppConf::populateFSSnapBkpLike, agentType));
}
WrittenRows copy(ScriptDir& s, int agentType) {
  return written(s, call(&PopulateAppConf::populateSnapToTapeBkp, agentType));
}

// Agent types other than 17, whose rows are the table's, with the cells in which they differ
// from it.

const std::set<Cell> kSnapArchivingTypes = cellsOf("type", {4, 10, 12, 14, 15, 16, 17, 19, 20, 21, 22, 25, 26});

// Each group lists agent types whose rows differ from agent type 17's in exactly the given cells.
// For example, 11, 33, 34, 42 and 43 differ only in the type of phases 4 and 10.
const DifferAlike kSnapGroups[] = {
    {{18, 19, 20, 21, 29, 36, 38, 63, 74}, {}},
    {{64}, {{5, "from"}, {5, "exec"}}},
    {{11, 33, 34, 42, 43}, cellsOf("type", {4, 10})},
    {{58, 66, 73}, kSnapArchivingTypes},
    {{83}, join({kSnapArchivingTypes, cellsOf("exec", {19, 20, 22})})},  // from as in the table
    {{13, 88},
     join({cellsOf("type", {4, 9, 10, 12, 14, 15, 16, 17, 19, 20, 21, 22, 25, 26}),
           cellsOf("from", {5, 8, 9, 19, 20, 21}), cellsOf("exec", {5, 8, 19, 20})})},
    {{106},
     join({cellsOf("type", {2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25, 26}),
           cellsOf("exec", {5, 9, 20})})},
};

// In the backup copy, every group outside the first three (from 2, 22, 23, 80 onward) differs in
// the type of phase 11. That is the stubbing phase checked below, 8192 there against 2147483648
// for agent type 17.
const DifferAlike kCopyGroups[] = {
    {{11, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74}, {}},
    {{58, 66, 73}, cellsOf("type", {16})},
    {{83}, join({cellsOf("type", {16}), cellsOf("exec", {8, 9, 11})})},  // from as in the table
    {{2, 22, 23, 80}, cellsOf("type", {11, 12, 13})},
    {{5}, cellsOf("type", {11, 12, 16})},
    {{81, 104, 125}, cellsOf("type", {11})},
    {{13, 88}, join({cellsOf("type", {9, 11, 16}), cellsOf("from", {8, 9, 10}), cellsOf("exec", {8, 9})})},
    {{106}, join({cellsOf("type", {2, 8, 9, 11, 16}), cellsOf("exec", {9})})},
    {{9, 15, 37, 46, 53, 59, 61, 62, 78, 79, 84, 103, 135}, cellsOf("type", {11, 16})},
};

// Every agent type of a builder: 17 and the grouped ones.
std::vector<int> agentTypesOf(std::span<const DifferAlike> groups) {
  // Agent type 17 is the reference for both builders and sits in no group, so it is added first.
  std::vector<int> all = {17};
  for (const DifferAlike& g : groups) all.insert(all.end(), g.agentTypes.begin(), g.agentTypes.end());
  return all;
}

TEST(SnapBackup, EachAgentTypeWritesOneOperationWithPhasesOneToN) {
  const std::vector<int> snapAgentTypes = agentTypesOf(kSnapGroups);
  const std::vector<int> copyAgentTypes = agentTypesOf(kCopyGroups);
  // The counts are 23 = 1 + 9 + 1 + 5 + 3 + 1 + 2 + 1 and 44 = 1 + 15 + 3 + 1 + 4 + 1 + 3 + 2 + 1
  // + 13. Moving or dropping an agent type from a group changes them.
  ASSERT_EQ(snapAgentTypes.size(), 23u);
  ASSERT_EQ(copyAgentTypes.size(), 44u);
  // The snap backup writes 26 phases and the backup copy 16, each with 1 in the fourth argument.
  expectShapes(shapesOfEach(&PopulateAppConf::populateFSSnapBkpLike, snapAgentTypes, 59, 1, 26));
  expectShapes(shapesOfEach(&PopulateAppConf::populateSnapToTapeBkp, copyAgentTypes, 60, 1, 16));
}

TEST(SnapBackup, AgentTypesDifferFromTheUnixFileSystemOnlyInTheirGroupsCells) {
  expectDifferingCells(&PopulateAppConf::populateFSSnapBkpLike, 17, casesOf(kSnapGroups));
}

TEST(SnapBackup, SgiWritesItsOwnOperationNameAndBackupProgram) {
  ScriptDir s;
  const WrittenRows w = snap(s, 64);
  EXPECT_EQ(w.ops.at(0).opName, "Distributed UVA Snap Backup");
  const auto rows = byPhase(w.phases);
  EXPECT_EQ(rows.at(5).from, 8);
  EXPECT_EQ(rows.at(5).exec, "prg066.exe");
}

TEST(SnapBackup, ScanPhaseTypesOfBit33AreWrittenInFull) {
  ScriptDir s;
  // 8589934592 is 2^33 and 8589942784 is 2^33 + 8192, so neither fits in 32 bits.
  EXPECT_EQ(byPhase(snap(s, 17).phases).at(8).type, 8589934592LL);
  EXPECT_EQ(byPhase(snap(s, 106).phases).at(8).type, 8589942784LL);
  // The second text holds the phase rows, as the searches for phase types show.
  const std::string phaseText = s.texts().second;
  EXPECT_NE(phaseText.find(", 8589934592, "), std::string::npos);
  EXPECT_NE(phaseText.find(", 8589942784, "), std::string::npos);
  // The stubbing phase of the Unix file system, above bit 31.
  EXPECT_NE(phaseText.find(", 2151677952, "), std::string::npos);
  // The text holds no ", -", so no bit-31 or bit-33 value was written as a negative number.
  EXPECT_EQ(phaseText.find(", -"), std::string::npos);
}

TEST(SnapBackup, UpdatePhaseIsNotRestartableYetNamesItsInterruptionAndResumePhases) {
  ScriptDir s;
  for (int agentType : {17, 11, 58, 13, 106}) {
    SCOPED_TRACE(agentType);
    const auto rows = byPhase(snap(s, agentType).phases);
    // Phase 10 cannot restart but still names phase 11 in onInt and phase 7 as its resume phase.
    // Phase 11 restarts at itself with an empty onInt.
    const WrittenPhase& update = rows.at(10);
    EXPECT_EQ(update.name, "Gravik Server Update");
    expectNotRestartable(update);
    EXPECT_EQ(update.onInt, "11,");
    EXPECT_EQ(update.resume, 7);
    EXPECT_EQ(rows.at(11).restartable, 1);
    EXPECT_EQ(rows.at(11).restartPhase, 11);
    EXPECT_EQ(rows.at(11).onInt, "");
  }
}

TEST(SnapBackup, SixNamesOccurTwice) {
  ScriptDir s;
  const auto rows = byPhase(snap(s, 88).phases);
  // These pairs of phases share a name, so rows are looked up by phase number, since a lookup by
  // name would be ambiguous.
  const std::pair<int, int> pairs[] = {{1, 16}, {5, 20}, {8, 19}, {13, 21}, {14, 25}, {15, 26}};
  for (const auto& [first, second] : pairs) EXPECT_EQ(rows.at(first).name, rows.at(second).name) << first;
}

TEST(BackupCopy, AgentTypesDifferFromTheFileSystemOnlyInTheirGroupsCells) {
  expectDifferingCells(&PopulateAppConf::populateSnapToTapeBkp, 17, casesOf(kCopyGroups));
}

TEST(BackupCopy, ThreeBackupPhasesWhoseTypesFollowTheAgentType) {
  struct Case {
    int agentType;
    long long phase12;
    long long phase13;
  };
  // Phase 12 and 13 types are 267776 for agent types 2 and 80, and 8192 for 17 and 61. Agent type
  // 5 splits: 267776, then 8192.
  const Case cases[] = {
      {2, 267776, 267776}, {80, 267776, 267776}, {5, 267776, 8192}, {17, 8192, 8192}, {61, 8192, 8192},
  };
  ScriptDir s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agentType);
    const auto rows = byPhase(copy(s, c.agentType).phases);
    for (int p : {9, 12, 13}) EXPECT_EQ(rows.at(p).name, "Backup");
    for (int p : {12, 13}) EXPECT_EQ(rows.at(p).exec, "prg059");
    EXPECT_EQ(rows.at(12).type, c.phase12);
    EXPECT_EQ(rows.at(13).type, c.phase13);
  }
}

TEST(BackupCopy, StubbingCarriesBit31OnlyForFileSystemAndArchivingAgents) {
  ScriptDir s;
  // 2147483648 is 2^31, one past the largest 32-bit signed value.
  for (int agentType : {17, 11, 64, 58, 83}) EXPECT_EQ(byPhase(copy(s, agentType).phases).at(11).type, 2147483648LL);
  for (int agentType : {2, 5, 13, 81, 106, 135}) EXPECT_EQ(byPhase(copy(s, agentType).phases).at(11).type, 8192);
  EXPECT_NE(s.texts().second.find(", 2147483648, "), std::string::npos);
}

TEST(SnapBackup, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // Agent types 2 and 84 are taken by the backup copy yet refused by the snap backup.
  for (int agentType : {0, 1, 2, 84})
    expectWritesNothing(s, call(&PopulateAppConf::populateFSSnapBkpLike, agentType), 2);
  for (int agentType : {1, 4, 77, 1000})
    expectWritesNothing(s, call(&PopulateAppConf::populateSnapToTapeBkp, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

TEST(SnapBackup, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (AgentBuilder builder : {&PopulateAppConf::populateFSSnapBkpLike, &PopulateAppConf::populateSnapToTapeBkp})
    expectStopsAtTheFirstFailedInsert(call(builder, KQ_APP_NAS));
}

}  // namespace
