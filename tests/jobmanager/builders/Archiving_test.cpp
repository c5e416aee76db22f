// The archiving builders: the mail and document archivers, whose two operations share each agent
// type's programs, and the file, notes and store archivers, whose agent types run their own
// programs from their own start locations.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// There is a backup builder and a mining-archiver builder for each of two families. The mail pair
// shares one agent-type list; the file pair does not.
constexpr AgentBuilder kMailBkp = &PopulateAppConf::populateEX2KArchivingBkp;
constexpr AgentBuilder kMailMining = &PopulateAppConf::populateEX2KMiningArchiver;
constexpr AgentBuilder kFSBkp = &PopulateAppConf::populateFSArchivingBkp;
constexpr AgentBuilder kFSMining = &PopulateAppConf::populateFSMiningArchiver;

const int kMailAgentTypes[] = {45, 56, 57, 67, 68, 82, 89};
// Agent types 124 and 131 get the file backup but not the file mining archiver, which rejects them
// in the test further down.
const int kFSBkpAgentTypes[] = {58, 66, 73, 83, 90, 124, 131};
const int kFSMiningAgentTypes[] = {58, 66, 73, 83, 90};

// The arguments after the list are operation, maximum instances and phase count. Backups are
// operation 4 and mining archivers operation 70, with 9, 8, 12 and 10 phases respectively.
TEST(Archiving, EachAgentTypeWritesOneOperationWithPhasesOneToNumPhases) {
  expectShapes(shapesOfEach(kMailBkp, kMailAgentTypes, 4, 1, 9));
  expectShapes(shapesOfEach(kMailMining, kMailAgentTypes, 70, 1, 8));
  expectShapes(shapesOfEach(kFSBkp, kFSBkpAgentTypes, 4, 1, 12));
  expectShapes(shapesOfEach(kFSMining, kFSMiningAgentTypes, 70, 1, 10));
}

TEST(Archiving, MailArchivingBackupsDifferFromAgentType45OnlyWhereNamed) {
  // Each case gives an agent type and the exact set of cells in which its rows differ from those
  // of 45. An empty set means the rows are identical.
  const Differs cases[] = {
      {56, {{3, "exec"}, {4, "type"}}},
      {57, {{3, "exec"}, {4, "exec"}, {9, "exec"}}},
      {67, {{3, "exec"}, {3, "pre"}, {7, "pre"}, {9, "pre"}, {9, "name"}}},
      {68, {{3, "exec"}, {4, "exec"}, {3, "pre"}, {7, "pre"}, {9, "pre"}, {9, "name"}, {9, "exec"}}},
      {82, {{3, "exec"}}},
      {89, {{3, "exec"}, {4, "exec"}, {9, "exec"}}},
  };
  expectDifferingCells(kMailBkp, 45, cases);
}

TEST(Archiving, MailMiningArchiversDifferFromAgentType45OnlyWhereNamed) {
  const Differs cases[] = {
      {56, {{4, "exec"}, {5, "type"}}},
      {57, {{4, "exec"}, {5, "exec"}, {8, "exec"}}},
      {67, {{4, "exec"}, {8, "name"}}},
      {68, {{4, "exec"}, {5, "exec"}, {8, "name"}, {8, "exec"}}},
      {82, {{4, "exec"}}},
      {89, {{4, "exec"}, {5, "exec"}, {8, "exec"}}},
  };
  expectDifferingCells(kMailMining, 45, cases);
}

// Backup phases 3, 4 and 9 run what mining-archiver phases 4, 5 and 8 run, all from 2.
TEST(Archiving, MailArchiversShareEachAgentTypesPrograms) {
  ScriptDir s;
  for (int agentType : kMailAgentTypes) {
    SCOPED_TRACE(agentType);
    // Both builders write into one ScriptDir in turn. byPhase keys each result by phase number so
    // the pairs below can be looked up directly.
    const auto bkp = byPhase(written(s, call(kMailBkp, agentType)).phases);
    const auto mining = byPhase(written(s, call(kMailMining, agentType)).phases);
    const std::pair<int, int> same[] = {{3, 4}, {4, 5}, {9, 8}};
    for (const auto& [b, m] : same) {
      EXPECT_EQ(bkp.at(b).name, mining.at(m).name);
      EXPECT_EQ(bkp.at(b).exec, mining.at(m).exec);
      EXPECT_EQ(bkp.at(b).from, 2);
      EXPECT_EQ(mining.at(m).from, 2);
    }
    // The shared last phase is named by agent type: Cleanup for 67 and 68, Stubbing for the rest.
    EXPECT_EQ(bkp.at(9).name, agentType == 67 || agentType == 68 ? "Cleanup" : "Stubbing");
    // The last phase sets no type.
    EXPECT_EQ(bkp.at(9).type, 0);
    EXPECT_EQ(bkp.at(9).upd, 10800);
    // Every mining-archiver phase has pre set to 1, for every mail agent type.
    for (const auto& [phase, row] : mining) EXPECT_EQ(row.pre, 1) << phase;
  }
}

TEST(Archiving, MailArchiverValues) {
  ScriptDir s;
  // Agent types 67 and 68 share the backup operation name, while the mining archiver gives them
  // different names.
  EXPECT_EQ(written(s, call(kMailBkp, 67)).ops.at(0).opName, "Compliance Archive");
  EXPECT_EQ(written(s, call(kMailBkp, 68)).ops.at(0).opName, "Compliance Archive");
  EXPECT_EQ(written(s, call(kMailMining, 67)).ops.at(0).opName, "Exchange Compliance Mining Archive");
  EXPECT_EQ(written(s, call(kMailMining, 68)).ops.at(0).opName, "Exchange 5.5 Compliance Mining Archiver");

  const auto compliance = byPhase(written(s, call(kMailBkp, 68)).phases);
  // These are the phases where 68 differs from 45 in pre. Phase 3 stays restartable even with pre
  // 0.
  for (int p : {3, 7, 9}) EXPECT_EQ(compliance.at(p).pre, 0) << p;
  for (int p : {1, 2, 4, 5, 6, 8}) EXPECT_EQ(compliance.at(p).pre, 1) << p;
  EXPECT_EQ(compliance.at(3).restartable, 1);

  EXPECT_EQ(byPhase(written(s, call(kMailBkp, 56)).phases).at(4).type, 17044992);
  EXPECT_EQ(byPhase(written(s, call(kMailMining, 56)).phases).at(5).type, 17040896);
  EXPECT_EQ(byPhase(written(s, call(kMailBkp, 89)).phases).at(3).exec, "prg102.exe");
}

TEST(Archiving, FileArchivingBackupsDifferFromAgentType58OnlyWhereNamed) {
  // Phases 4, 7 and 12 are where start location and program vary. Agent type 90 differs in all six
  // of these cells and also in the type of phase 1.
  const std::set<Cell> allThree = {{4, "from"}, {4, "exec"}, {7, "from"}, {7, "exec"}, {12, "from"}, {12, "exec"}};
  std::set<Cell> notes = allThree;
  notes.insert({1, "type"});
  const Differs cases[] = {
      {66, {{4, "exec"}, {7, "exec"}}},
      {73, {}},
      {83, {{4, "exec"}, {7, "exec"}, {12, "exec"}}},
      {90, notes},
      {124, {{4, "from"}, {7, "from"}, {12, "from"}}},
      {131, {}},
  };
  // The base is 58. Agent types 73 and 131 must write exactly the rows of 58.
  expectDifferingCells(kFSBkp, 58, cases);
}

TEST(Archiving, FileMiningArchiversDifferFromAgentType58OnlyWhereNamed) {
  // The mining archiver keeps the start locations of 58 for every type, so only programs vary, at
  // phases 4, 7 and 10.
  const Differs cases[] = {
      {66, {{4, "exec"}, {7, "exec"}}},
      {73, {}},
      {83, {{4, "exec"}, {7, "exec"}, {10, "exec"}}},
      {90, {{4, "exec"}, {7, "exec"}, {10, "exec"}}},
  };
  expectDifferingCells(kFSMining, 58, cases);
}

TEST(Archiving, FileArchiverValues) {
  ScriptDir s;
  const auto notesBkp = byPhase(written(s, call(kFSBkp, 90)).phases);
  const auto notesMining = byPhase(written(s, call(kFSMining, 90)).phases);
  EXPECT_EQ(notesBkp.at(1).type, 524288);
  // For agent type 90, the backup starts these phases from 6 while its mining archiver starts them
  // from 2.
  for (int p : {4, 7, 12}) EXPECT_EQ(notesBkp.at(p).from, 6) << p;
  for (int p : {4, 7, 10}) EXPECT_EQ(notesMining.at(p).from, 2) << p;
  EXPECT_EQ(notesBkp.at(7).exec, "prg127.exe");
  EXPECT_EQ(notesMining.at(7).exec, "prg049.exe");

  const auto store = byPhase(written(s, call(kFSBkp, 124)).phases);
  // Agent type 124 differs from 58 only in starting these phases from 8.
  for (int p : {4, 7, 12}) EXPECT_EQ(store.at(p).from, 8) << p;

  const auto netwareBkp = byPhase(written(s, call(kFSBkp, 83)).phases);
  const auto netwareMining = byPhase(written(s, call(kFSMining, 83)).phases);
  // Mining phase 10 runs the same program as backup phase 12.
  EXPECT_EQ(netwareBkp.at(4).exec, "prg069.NLM");
  EXPECT_EQ(netwareBkp.at(7).exec, "prg072.NLM");
  EXPECT_EQ(netwareBkp.at(12).exec, "prg075.NLM");
  EXPECT_EQ(netwareMining.at(10).exec, "prg075.NLM");
}

// Phases 3 to 9 of the mining archiver are the backup's phases 3 to 9.
TEST(Archiving, FileMiningArchiverRepeatsTheBackupsMiddlePhases) {
  ScriptDir s;
  // Agent type 90 is left out because its backup starts phases 4 and 7 from 6, while its mining
  // archiver starts them from 2.
  for (int agentType : {58, 66, 73, 83}) {
    SCOPED_TRACE(agentType);
    const auto bkp = written(s, call(kFSBkp, agentType)).phases;
    const auto mining = written(s, call(kFSMining, agentType)).phases;
    // The offsets 2 to 9 take indices 2 to 8. Phases are numbered from 1 without gaps, so these
    // are phases 3 to 9.
    const std::vector<WrittenPhase> bkpMiddle(bkp.begin() + 2, bkp.begin() + 9);
    const std::vector<WrittenPhase> miningMiddle(mining.begin() + 2, mining.begin() + 9);
    EXPECT_TRUE(differingCells(bkpMiddle, miningMiddle).empty());
  }
}

TEST(Archiving, AgentTypesOutsideTheTablesReturn2WithoutWriting) {
  ScriptDir s;
  // Each builder is given agent types from the other family's list, or from its sibling's list
  // where the two lists differ, as with 124 and 131 for the file mining archiver.
  for (int agentType : {58, 1}) expectWritesNothing(s, call(kMailBkp, agentType), 2);
  for (int agentType : {90, 124}) expectWritesNothing(s, call(kMailMining, agentType), 2);
  for (int agentType : {45, 89}) expectWritesNothing(s, call(kFSBkp, agentType), 2);
  for (int agentType : {124, 131, 67}) expectWritesNothing(s, call(kFSMining, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

// Each builder runs with the first agent type of its own list.
TEST(Archiving, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const BuilderCall& builder : {call(kMailBkp, 45), call(kMailMining, 45), call(kFSBkp, 58), call(kFSMining, 58)})
    expectStopsAtTheFirstFailedInsert(builder);
}

}  // namespace
