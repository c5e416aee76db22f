// The archiving builders: the mail and document archivers, whose two operations share each agent
// type's programs, and the file, notes and store archivers, whose agent types run their own
// programs from their own start locations.
#include <gtest/gtest.h>

#include "support/BuilderChecks.h"

namespace {

// Each constant holds the address of a PopulateAppConf builder, and the helpers call it on a
// generator with one agent type at a time.
constexpr Builder kMailBkp = &PopulateAppConf::populateEX2KArchivingBkp;
constexpr Builder kMailMining = &PopulateAppConf::populateEX2KMiningArchiver;
constexpr Builder kFSBkp = &PopulateAppConf::populateFSArchivingBkp;
constexpr Builder kFSMining = &PopulateAppConf::populateFSMiningArchiver;

// The two mail builders accept the same agent types. The file mining archiver accepts the file
// backup's types except 124 and 131, which the last test below expects it to refuse.
const int kMailAgentTypes[] = {45, 56, 57, 67, 68, 82, 89};
const int kFSBkpAgentTypes[] = {58, 66, 73, 83, 90, 124, 131};
const int kFSMiningAgentTypes[] = {58, 66, 73, 83, 90};

TEST(Archiving, EachAgentTypeWritesOneOperationWithPhasesOneToNumPhases) {
  // The last two values, 9 and 8 for mail and 12 and 10 for files, match the highest phase numbers
  // the later tests index for backups and mining archivers.
  expectOneOperationEach(kMailBkp, kMailAgentTypes, {4, 1, 9, 9});
  expectOneOperationEach(kMailMining, kMailAgentTypes, {70, 1, 8, 8});
  expectOneOperationEach(kFSBkp, kFSBkpAgentTypes, {4, 1, 12, 12});
  expectOneOperationEach(kFSMining, kFSMiningAgentTypes, {70, 1, 10, 10});
}

// Pairs one agent type with the cells, each written as {phase, column}, where its phase rows
// differ from the base's; an empty set means rows identical to the base's.
struct Case {
  int agentType;
  std::set<Cell> cells;
};

// The base runs once and each case is compared with it cell by cell. SCOPED_TRACE tags any failure
// with the case's agent type, since all cases share one test.
void expectDifferences(Builder call, int baseAgentType, std::initializer_list<Case> cases) {
  ScriptDir s;
  const WrittenRows base = runBuilder(s, call, baseAgentType);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agentType);
    EXPECT_EQ(differingCells(base.phases, runBuilder(s, call, c.agentType).phases), c.cells);
  }
}

// Agent type 82 changes only phase 3's program. Types 67 and 68 also change pre in phases 3, 7 and
// 9 and rename phase 9, which the shared-programs test expects as Cleanup instead of Stubbing.
TEST(Archiving, MailArchivingBackupsDifferFromAgentType45OnlyWhereNamed) {
  expectDifferences(kMailBkp, 45,
                    {{56, {{3, "exec"}, {4, "type"}}},
                     {57, {{3, "exec"}, {4, "exec"}, {9, "exec"}}},
                     {67, {{3, "exec"}, {3, "pre"}, {7, "pre"}, {9, "pre"}, {9, "name"}}},
                     {68, {{3, "exec"}, {4, "exec"}, {3, "pre"}, {7, "pre"}, {9, "pre"}, {9, "name"}, {9, "exec"}}},
                     {82, {{3, "exec"}}},
                     {89, {{3, "exec"}, {4, "exec"}, {9, "exec"}}}});
}

// The mining rows move the backup's differences by one phase: 3 and 4 become 4 and 5, and 9
// becomes 8. Types 67 and 68 change no pre cell here.
TEST(Archiving, MailMiningArchiversDifferFromAgentType45OnlyWhereNamed) {
  expectDifferences(kMailMining, 45,
                    {{56, {{4, "exec"}, {5, "type"}}},
                     {57, {{4, "exec"}, {5, "exec"}, {8, "exec"}}},
                     {67, {{4, "exec"}, {8, "name"}}},
                     {68, {{4, "exec"}, {5, "exec"}, {8, "name"}, {8, "exec"}}},
                     {82, {{4, "exec"}}},
                     {89, {{4, "exec"}, {5, "exec"}, {8, "exec"}}}});
}

// Backup phases 3, 4 and 9 run what mining-archiver phases 4, 5 and 8 run, all from 2.
TEST(Archiving, MailArchiversShareEachAgentTypesPrograms) {
  ScriptDir s;
  for (int agentType : kMailAgentTypes) {
    SCOPED_TRACE(agentType);
    const auto bkp = byPhase(runBuilder(s, kMailBkp, agentType).phases);
    const auto mining = byPhase(runBuilder(s, kMailMining, agentType).phases);
    // Checked for each mail agent type, so the sharing holds even where an agent type swaps
    // programs, as 57 and 68 do in both builders.
    const std::pair<int, int> same[] = {{3, 4}, {4, 5}, {9, 8}};
    for (const auto& [b, m] : same) {
      EXPECT_EQ(bkp.at(b).name, mining.at(m).name);
      EXPECT_EQ(bkp.at(b).exec, mining.at(m).exec);
      EXPECT_EQ(bkp.at(b).from, 2);
      EXPECT_EQ(mining.at(m).from, 2);
    }
    // The name follows the agent type: 67 and 68 get Cleanup, the other five get Stubbing.
    EXPECT_EQ(bkp.at(9).name, agentType == 67 || agentType == 68 ? "Cleanup" : "Stubbing");
    // The last phase sets no type.
    EXPECT_EQ(bkp.at(9).type, 0);
    EXPECT_EQ(bkp.at(9).upd, 10800);
    // The compliance backup has pre 0 in phases 3, 7 and 9, but every mining phase has pre 1 for
    // each mail agent type.
    for (const auto& [phase, row] : mining) EXPECT_EQ(row.pre, 1) << phase;
  }
}

TEST(Archiving, MailArchiverValues) {
  ScriptDir s;
  // Agent types 67 and 68 share the backup's operation name but get different mining names.
  EXPECT_EQ(runBuilder(s, kMailBkp, 67).ops.at(0).opName, "Compliance Archive");
  EXPECT_EQ(runBuilder(s, kMailBkp, 68).ops.at(0).opName, "Compliance Archive");
  EXPECT_EQ(runBuilder(s, kMailMining, 67).ops.at(0).opName, "Exchange Compliance Mining Archive");
  EXPECT_EQ(runBuilder(s, kMailMining, 68).ops.at(0).opName, "Exchange 5.5 Compliance Mining Archiver");

  // Agent type 68's backup has pre 0 in exactly the three phases whose pre cells its difference
  // set lists, and pre 1 in the other six.
  const auto compliance = byPhase(runBuilder(s, kMailBkp, 68).phases);
  for (int p : {3, 7, 9}) EXPECT_EQ(compliance.at(p).pre, 0) << p;
  for (int p : {1, 2, 4, 5, 6, 8}) EXPECT_EQ(compliance.at(p).pre, 1) << p;
  EXPECT_EQ(compliance.at(3).restartable, 1);

  // These are the type cells that differ for agent type 56: backup phase 4 and mining phase 5.
  EXPECT_EQ(byPhase(runBuilder(s, kMailBkp, 56).phases).at(4).type, 17044992);
  EXPECT_EQ(byPhase(runBuilder(s, kMailMining, 56).phases).at(5).type, 17040896);
  EXPECT_EQ(byPhase(runBuilder(s, kMailBkp, 89).phases).at(3).exec, "prg102.exe");
}

TEST(Archiving, FileArchivingBackupsDifferFromAgentType58OnlyWhereNamed) {
  // The six cells are the start location and program of phases 4, 7 and 12. Agent type 90 differs
  // in all six, plus phase 1's type.
  const std::set<Cell> allThree = {{4, "from"}, {4, "exec"}, {7, "from"}, {7, "exec"}, {12, "from"}, {12, "exec"}};
  std::set<Cell> notes = allThree;
  notes.insert({1, "type"});
  // Types 73 and 131 write rows identical to 58's, 66 and 83 change programs only, and 124 changes
  // start locations only.
  expectDifferences(kFSBkp, 58,
                    {{66, {{4, "exec"}, {7, "exec"}}},
                     {73, {}},
                     {83, {{4, "exec"}, {7, "exec"}, {12, "exec"}}},
                     {90, notes},
                     {124, {{4, "from"}, {7, "from"}, {12, "from"}}},
                     {131, {}}});
}

TEST(Archiving, FileMiningArchiversDifferFromAgentType58OnlyWhereNamed) {
  // No mining case changes a start location. So type 90's mining phases 4, 7 and 10 run from 2
  // like 58's, while its backup runs them from 6.
  expectDifferences(kFSMining, 58,
                    {{66, {{4, "exec"}, {7, "exec"}}},
                     {73, {}},
                     {83, {{4, "exec"}, {7, "exec"}, {10, "exec"}}},
                     {90, {{4, "exec"}, {7, "exec"}, {10, "exec"}}}});
}

TEST(Archiving, FileArchiverValues) {
  ScriptDir s;
  const auto notesBkp = byPhase(runBuilder(s, kFSBkp, 90).phases);
  const auto notesMining = byPhase(runBuilder(s, kFSMining, 90).phases);
  EXPECT_EQ(notesBkp.at(1).type, 524288);
  for (int p : {4, 7, 12}) EXPECT_EQ(notesBkp.at(p).from, 6) << p;
  for (int p : {4, 7, 10}) EXPECT_EQ(notesMining.at(p).from, 2) << p;
  EXPECT_EQ(notesBkp.at(7).exec, "prg127.exe");
  EXPECT_EQ(notesMining.at(7).exec, "prg049.exe");

  const auto store = byPhase(runBuilder(s, kFSBkp, 124).phases);
  for (int p : {4, 7, 12}) EXPECT_EQ(store.at(p).from, 8) << p;

  const auto netwareBkp = byPhase(runBuilder(s, kFSBkp, 83).phases);
  const auto netwareMining = byPhase(runBuilder(s, kFSMining, 83).phases);
  EXPECT_EQ(netwareBkp.at(4).exec, "prg069.NLM");
  EXPECT_EQ(netwareBkp.at(7).exec, "prg072.NLM");
  EXPECT_EQ(netwareBkp.at(12).exec, "prg075.NLM");
  // The mining archiver's phase 10 runs the program of the backup's phase 12.
  EXPECT_EQ(netwareMining.at(10).exec, "prg075.NLM");
}

// Phases 3 to 9 of the mining archiver are the backup's phases 3 to 9.
TEST(Archiving, FileMiningArchiverRepeatsTheBackupsMiddlePhases) {
  ScriptDir s;
  // Agent type 90 is left out because its phases 4 and 7 start from 6 in the backup and from 2 in
  // the mining archiver; 124 and 131 have no mining archiver.
  for (int agentType : {58, 66, 73, 83}) {
    SCOPED_TRACE(agentType);
    const auto bkp = runBuilder(s, kFSBkp, agentType).phases;
    const auto mining = runBuilder(s, kFSMining, agentType).phases;
    // Indices 2 to 8 are phases 3 to 9 only while rows come in phase order from phase 1.
    const std::vector<WrittenPhase> bkpMiddle(bkp.begin() + 2, bkp.begin() + 9);
    const std::vector<WrittenPhase> miningMiddle(mining.begin() + 2, mining.begin() + 9);
    EXPECT_TRUE(differingCells(bkpMiddle, miningMiddle).empty());
  }
}

// Each list borrows agent types from the other tables: for example 124 and 131, which only the
// file backup accepts, and 67 from the mail table.
TEST(Archiving, AgentTypesOutsideTheTablesReturn2WithoutWriting) {
  expectWritesNothingAndReturns2(kMailBkp, {58, 1});
  expectWritesNothingAndReturns2(kMailMining, {90, 124});
  expectWritesNothingAndReturns2(kFSBkp, {45, 89});
  expectWritesNothingAndReturns2(kFSMining, {124, 131, 67});
}

TEST(Archiving, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  // Each builder runs with the base agent type of its difference tests.
  const std::pair<Builder, int> calls[] = {{kMailBkp, 45}, {kMailMining, 45}, {kFSBkp, 58}, {kFSMining, 58}};
  for (const auto& [call, agentType] : calls) expectStopsAtFirstFailedInsert(call, agentType);
}

}  // namespace
