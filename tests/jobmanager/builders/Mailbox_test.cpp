// The mailbox builders: the backup, whose agent types write ten to fifteen phases, the mining
// backup, and the stubbing and online content index with their guards; the stubbing builder's
// own failure line.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "runtime/KQLogMgr.h"
#include "support/BuilderRuns.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

// These are the four mailbox builders, all called with an agent type.
constexpr AgentBuilder kBackup = &PopulateAppConf::populateEXMBBkp;
constexpr AgentBuilder kMining = &PopulateAppConf::populateEXMBLikeMiningBkp;
constexpr AgentBuilder kStubbing = &PopulateAppConf::populateExchangeStubbing;
constexpr AgentBuilder kOnlineCI = &PopulateAppConf::populateEXMBOnlineContentIndexLike;

WrittenRows backup(ScriptDir& s, int agentType) { return written(s, call(kBackup, agentType)); }
WrittenRows mining(ScriptDir& s, int agentType) { return written(s, call(kMining, agentType)); }

// Each group of agent types shares one operation and runs phases 1 to N. The backup's N ranges
// from 10 to 15 depending on the group.
TEST(Mailbox, EachAgentTypeWritesOneOperationWithPhasesOneToNumPhases) {
  expectShapes(shapesOfEach(kBackup, std::array{8, 14}, 4, 1, 13));
  expectShapes(shapesOfEach(kBackup, std::array{35, 44, 55, 46, 78}, 4, 1, 10));
  expectShapes(shapesOfEach(kBackup, std::array{54}, 4, 1, 14));
  expectShapes(shapesOfEach(kBackup, std::array{137, 139}, 4, 1, 15));
  expectShapes(shapesOfEach(kMining, std::array{8, 14, 35, 44, 46, 54, 55, 78}, 70, 1, 7));
  expectShapes(shapesOfEach(kStubbing, std::array{137}, 109, 1, 1));
  expectShapes(shapesOfEach(kOnlineCI, std::array{105}, 57, 1, 3));
}

// Against agent type 8 (phases 1 to 13): the phases each agent type writes, its programs of
// phases 7 and 8, and the types and names its rules name.
TEST(Mailbox, BackupAgentTypesDifferFromAgentType8OnlyWhereNamed) {
  // Agent types 46, 78, 137 and 139 also change the start location of phase 8, hence the second
  // set.
  const std::set<Cell> phase8Program = {{8, "exec"}};
  const std::set<Cell> phase8ProgramFrom2 = {{8, "from"}, {8, "exec"}};
  // Agent type 8 writes 13 rows. Types that write 10 therefore differ in whole rows 11 to 13,
  // agent type 54 (14 rows) in row 14, and 137 and 139 (15 rows) in rows 14 and 15.
  const Differs cases[] = {
      {14, phase8Program},
      {35, join({{{7, "exec"}}, phase8Program, cellsOf("row", {11, 12, 13})})},
      {44, join({{{7, "exec"}}, phase8Program, cellsOf("row", {11, 12, 13})})},
      {54, join({phase8Program, {{8, "type"}}, cellsOf("row", {14})})},
      {55, join({{{7, "exec"}}, phase8Program, cellsOf("row", {11, 12, 13})})},
      {137, join({{{1, "type"}, {2, "type"}, {3, "type"}, {4, "type"}, {5, "type"}, {7, "type"}, {8, "name"}},
                  phase8ProgramFrom2, cellsOf("row", {14, 15})})},
      {139, join({{{7, "type"}, {8, "name"}}, phase8ProgramFrom2, cellsOf("row", {14, 15})})},
      {46, join({{{7, "exec"}}, phase8ProgramFrom2, cellsOf("row", {11, 12, 13})})},
      {78, join({{{7, "exec"}, {8, "type"}}, phase8ProgramFrom2, cellsOf("row", {11, 12, 13})})},
  };
  expectDifferingCells(kBackup, 8, cases);
}

// Checks the values behind the cells that the test above lists only as differing.
TEST(Mailbox, BackupRuleValues) {
  ScriptDir s;
  const WrittenRows skellinRows = backup(s, 137);
  const auto skellin = byPhase(skellinRows.phases);
  for (int p : {1, 2, 3, 4, 5, 7, 14}) EXPECT_EQ(skellin.at(p).type, 8192) << p;
  EXPECT_EQ(skellin.at(8).name, "Archive");
  EXPECT_EQ(skellin.at(8).from, 2);
  EXPECT_EQ(skellin.at(8).exec, "prg009.exe");
  EXPECT_EQ(skellin.at(15).name, "Finalize");
  EXPECT_EQ(skellin.at(15).exec, "prg009.exe");

  // 139 shares 137's last two phases and its name of phase 8, with programs of its own.
  const WrittenRows azureRows = backup(s, 139);
  EXPECT_EQ(differingCells(skellinRows.phases, azureRows.phases),
            (std::set<Cell>{{1, "type"}, {2, "type"}, {3, "type"}, {4, "type"}, {5, "type"}, {8, "exec"},
                            {15, "exec"}}));
  const auto azure = byPhase(azureRows.phases);
  EXPECT_EQ(azure.at(8).exec, "prg111.exe");
  EXPECT_EQ(azure.at(15).exec, "prg111.exe");

  // Phase 14 "Stubbing" carries bit 31 alone for 54, written as a positive number.
  const auto vantorel = byPhase(backup(s, 54).phases);
  EXPECT_EQ(vantorel.at(14).name, "Stubbing");
  EXPECT_EQ(vantorel.at(14).type, 2147483648LL);
  EXPECT_EQ(vantorel.at(14).upd, 10800);
  EXPECT_EQ(vantorel.at(8).exec, "prg109.exe");
  EXPECT_EQ(vantorel.at(8).type, 17044992);
  EXPECT_NE(s.texts().second.find(", 2147483648, 10800, "), std::string::npos);

  // Agent types 35, 44 and 55 share one phase 7 program, and 78 runs another.
  for (int agentType : {35, 44, 55}) EXPECT_EQ(byPhase(backup(s, agentType).phases).at(7).exec, "prg101.exe");
  const auto v2doc = byPhase(backup(s, 78).phases);
  EXPECT_EQ(v2doc.at(7).exec, "prg102.exe");
  EXPECT_EQ(v2doc.at(8).exec, "prg108.exe");
  EXPECT_EQ(v2doc.at(8).type, 17044992);
}

// Against agent type 8: the programs of phases 4 and 5 and 54's type of phase 5.
TEST(Mailbox, MiningBackupAgentTypesDifferFromAgentType8OnlyWhereNamed) {
  // phase5Program is checked for every case, even where phase 5's exec is the only differing cell.
  struct Case {
    int agentType;
    std::set<Cell> cells;
    const char* phase5Program;
  };
  const Case cases[] = {
      {14, {{5, "exec"}}, "prg104.exe"},
      {35, {{4, "exec"}, {5, "exec"}}, "prg105.exe"},
      {44, {{4, "exec"}, {5, "exec"}}, "prg106.exe"},
      {46, {{4, "exec"}, {5, "from"}, {5, "exec"}}, "prg107.exe"},
      {54, {{5, "exec"}, {5, "type"}}, "prg109.exe"},
      {55, {{4, "exec"}, {5, "exec"}}, "prg110.exe"},
      {78, {{4, "exec"}, {5, "from"}, {5, "exec"}}, "prg108.exe"},
  };
  ScriptDir s;
  const WrittenRows base = mining(s, 8);
  // Each case must differ from agent type 8 in exactly its listed cells and run its own phase 5
  // program.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agentType);
    const WrittenRows w = mining(s, c.agentType);
    EXPECT_EQ(differingCells(base.phases, w.phases), c.cells);
    EXPECT_EQ(byPhase(w.phases).at(5).exec, c.phase5Program);
  }
  // Agent type 54's phase 5 type matches its backup's phase 8 type, and 78's phase 4 program
  // matches its backup's phase 7 program.
  EXPECT_EQ(byPhase(mining(s, 54).phases).at(5).type, 17044992);
  EXPECT_EQ(byPhase(mining(s, 78).phases).at(4).exec, "prg102.exe");
}

// Agent type 44's mining backup reuses its backup's operation name, while 35's carries a mining
// name of its own.
TEST(Mailbox, PublicFolderMiningBackupKeepsTheBackupsName) {
  ScriptDir s;
  EXPECT_EQ(mining(s, 44).ops.at(0).opName, backup(s, 44).ops.at(0).opName);
  EXPECT_EQ(mining(s, 35).ops.at(0).opName, "Exchange 5.5 Public Folder Mining Backup");
}

// The stubbing builder writes one phase row, whose type of 2164260864 is above the largest 32-bit
// signed int. The text search shows it stays positive in the written script.
TEST(Mailbox, StubbingPhaseTypeIsWrittenPositive) {
  ScriptDir s;
  const WrittenRows w = written(s, call(kStubbing, 137));
  EXPECT_EQ(w.phases.at(0).type, 2164260864LL);
  EXPECT_NE(s.texts().second.find(", 2164260864, "), std::string::npos);
}

// Guards are no failures: 1, and neither script nor the operation id moves.
TEST(Mailbox, GuardsReturn1WithoutWriting) {
  // The guarded pairs include agent types that the backup builder accepts, such as 8 and 139
  // passed to the stubbing builder. The guard therefore depends on the builder, not on the agent
  // type alone.
  const std::pair<AgentBuilder, int> guarded[] = {
      {kMining, 137},  {kStubbing, 8},  {kStubbing, 14},  {kStubbing, 35},  {kStubbing, 44}, {kStubbing, 54},
      {kStubbing, 55}, {kStubbing, 139}, {kStubbing, 105}, {kOnlineCI, 104}, {kOnlineCI, 8},  {kOnlineCI, 137},
  };
  ScriptDir s;
  for (const auto& [builder, agentType] : guarded) expectWritesNothing(s, call(builder, agentType), 1);
  EXPECT_EQ(n_hjID, 0);
}

// Agent type 105 is accepted only by the online content index builder, and 139 only by the backup
// builder. Passing them elsewhere gives 2, not the guard's 1.
TEST(Mailbox, AgentTypesOutsideTheTablesReturn2WithoutWriting) {
  ScriptDir s;
  for (int agentType : {1, 105}) expectWritesNothing(s, call(kBackup, agentType), 2);
  for (int agentType : {139, 1}) expectWritesNothing(s, call(kMining, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

// Each builder is called with an agent type it accepts, so it reaches its first insert.
TEST(Mailbox, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const BuilderCall& builder : {call(kBackup, 8), call(kMining, 8), call(kStubbing, 137), call(kOnlineCI, 105)})
    expectStopsAtTheFirstFailedInsert(builder);
}

// The stubbing builder logs its own line after the entry's, whichever insert failed, and only
// when it fails.
TEST(Mailbox, FailedStubbingLogsItsOwnLine) {
  // This is the exact second log line expected after the stamp is removed. It ends in the agent
  // type passed, 137.
  const std::string stubbingLine =
      "PopulateAppConf::populateExchangeStubbing Event Critical Failed to Populate MSEXCHANGE configuration 137";
  struct Case {
    bool withoutOpScript;
    const char* entryLine;
  };
  // A null operation script makes the operation insert log first, and a null phase script makes
  // the phase insert log first. The stubbing builder's own line must follow in both cases.
  const Case cases[] = {{true, "OpTableEntry::insert Event Critical "},
                        {false, "PhaseTableEntry::insert Event Critical "}};
  for (const Case& c : cases) {
    TempDir dir;
    KQLogMgr log;
    log.setEventInfo(dir.path().c_str(), "gen.log");
    ScriptDir s;
    s.gen.m_logMgr = &log;
    // A reference to the generator's own member, so assigning nullptr really takes that script
    // away. The kept handle is put back right after the call.
    FILE*& script = c.withoutOpScript ? s.gen.m_opScript : s.gen.m_phaseScript;
    FILE* kept = script;
    script = nullptr;
    EXPECT_EQ(s.gen.populateExchangeStubbing(KQ_APP_EXCHANGE_SKELLIN), 2);
    script = kept;

    // Exactly two lines are expected: the failing insert's line, then the builder's. The rfind(…,
    // 0) == 0 check below means the first line starts with the entry text.
    const auto lines = readLines(dir.path() / "gen.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(afterStamp(lines[0]).rfind(c.entryLine, 0), 0u) << lines[0];
    EXPECT_EQ(afterStamp(lines[1]), stubbingLine);
  }
}

// A successful run returns 1 and a guarded type returns 1 even with a null operation script.
// Neither may create the log file.
TEST(Mailbox, StubbingLogsNothingWhenItWritesOrIsSkipped) {
  TempDir dir;
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  ScriptDir s;
  s.gen.m_logMgr = &log;
  EXPECT_EQ(s.gen.populateExchangeStubbing(KQ_APP_EXCHANGE_SKELLIN), 1);
  FILE* opScript = s.gen.m_opScript;
  s.gen.m_opScript = nullptr;
  EXPECT_EQ(s.gen.populateExchangeStubbing(KQ_APP_EXCHANGE_MAILBOX), 1);  // the guard comes first
  s.gen.m_opScript = opScript;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gen.log"));
}

// No log manager is set, yet the failure still returns 2. take() shows that the operation row was
// written before the phase insert failed.
TEST(Mailbox, FailedStubbingWithoutALogManagerStillReturns2) {
  ScriptDir s;
  FILE* phaseScript = s.gen.m_phaseScript;
  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(s.gen.populateExchangeStubbing(KQ_APP_EXCHANGE_SKELLIN), 2);
  s.gen.m_phaseScript = phaseScript;
  EXPECT_EQ(s.take().ops.size(), 1u);
}

}  // namespace
