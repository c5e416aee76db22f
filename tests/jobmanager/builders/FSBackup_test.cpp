// The file-system backup builders: which rows each agent type gets, and how the agent types
// differ from one another.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// Unlike the struct of the same name used for the Exchange and Lotus builders, rowsWritten comes
// before numPhases here. Agent types 60 (12 rows, 11 declared) and 71 (11 rows, 9 declared) show
// that the two can differ.
struct Builds {
  const char* builder;
  AgentBuilder call;
  int agentType;
  int operation;
  int rowsWritten;
  int numPhases;
};

// clang-format off
const Builds kBuilds[] = {
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 1,  4, 14, 14},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 6,  4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 7,  4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 10, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 12, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 25, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 40, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 51, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 52, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 59, 4, 15, 15},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 60, 4, 12, 11},  // declares fewer than it writes
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 71, 4, 11, 9},   // declares fewer than it writes
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 77, 4, 15, 15},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 86, 4, 11, 11},
    {"populateFSBkp", &PopulateAppConf::populateFSBkp, 91, 4, 11, 11},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 11, 4,  18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 13, 87, 18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 33, 4,  18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 34, 4,  18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 42, 4,  18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 43, 4,  18, 18},
    {"populateWin2KFSBkp", &PopulateAppConf::populateWin2KFSBkp, 88, 87, 18, 18},
    {"populateNASBkp", &PopulateAppConf::populateNASBkp, 13, 4, 7, 7},
    {"populateNASBkp", &PopulateAppConf::populateNASBkp, 88, 4, 7, 7},
    {"populateWinFSImageBkpLike", &PopulateAppConf::populateWinFSImageBkpLike, 65, 4, 12, 12},
    {"populateWinFSImageBkpLike", &PopulateAppConf::populateWinFSImageBkpLike, 75, 4, 12, 12},
    {"populateWinFSImageBkpLike", &PopulateAppConf::populateWinFSImageBkpLike, 76, 4, 12, 12},
    {"populateWinFSImageBkpLike", &PopulateAppConf::populateWinFSImageBkpLike, 87, 4, 12, 12},
};
// clang-format on

WrittenRows run(ScriptDir& s, AgentBuilder builder, int agentType) { return written(s, call(builder, agentType)); }

// Each shape carries a sixth value of 1 after the phase numbers, which the other builder test
// files do not pass.
TEST(FSBackup, EachAgentTypeWritesOneOperationWithPhasesOneToN) {
  std::vector<Shape> shapes;
  for (const Builds& b : kBuilds)
    shapes.push_back(
        {call(b.call, b.agentType), b.agentType, b.operation, b.numPhases, phaseNumbers(1, b.rowsWritten), 1});
  expectShapes(shapes);
}

// These are the program cells of the scan and backup phases 4, 7, 8 and 9. The set below holds the
// start locations of the same phases.
const std::set<Cell> kScanAndBackupPrograms = {{4, "exec"}, {7, "exec"}, {8, "exec"}, {9, "exec"}};
const std::set<Cell> kScanAndBackupFrom = {{4, "from"}, {7, "from"}, {8, "from"}, {9, "from"}};

// Against agent type 1: its own scan and backup programs and start location, the phases it
// writes, and the other cells its entry names.
TEST(FSBackup, GenericFileSystemAgentsDifferFromAgentType1OnlyWhereNamed) {
  // Agent type 1 writes 14 rows, so agent types that write 11 differ in whole rows 12 to 14, and
  // those that write 15 differ only in row 15. Agent type 60 writes 12 rows, so row 12 exists for
  // it but differs in type, and only rows 13 and 14 differ whole. Agent types 25 and 40 keep agent
  // type 1's programs but start elsewhere. Agent type 91 differs only in the rows it does not
  // write.
  const Differs cases[] = {
      {6, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {7, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {10, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {12, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {25, join({kScanAndBackupFrom, cellsOf("row", {12, 13, 14})})},
      {40, join({kScanAndBackupFrom, cellsOf("row", {12, 13, 14})})},
      {51, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {52, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {59, join({kScanAndBackupPrograms, cellsOf("row", {15})})},
      {60, join({kScanAndBackupPrograms, kScanAndBackupFrom, cellsOf("row", {13, 14}), {{12, "type"}}})},
      {71, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14}),
                 {{2, "type"}, {11, "type"}, {7, "pre"}, {9, "pre"}}})},
      {77, join({kScanAndBackupPrograms, cellsOf("row", {15})})},
      {86, join({kScanAndBackupPrograms, cellsOf("row", {12, 13, 14})})},
      {91, join({cellsOf("row", {12, 13, 14})})},
  };
  // Agent type 1 is the base every case is compared against.
  expectDifferingCells(&PopulateAppConf::populateFSBkp, 1, cases);
}

// Checks the values behind agent type 71's type and pre cells and agent type 60's type and start
// cells, which the test above lists only as differing.
TEST(FSBackup, GroupwiseAndLotusNotesDocCellValues) {
  ScriptDir s;
  const auto groupwise = byPhase(run(s, &PopulateAppConf::populateFSBkp, 71).phases);
  EXPECT_EQ(groupwise.at(2).type, 8192);
  EXPECT_EQ(groupwise.at(11).type, 8192);
  EXPECT_EQ(groupwise.at(7).pre, 0);
  EXPECT_EQ(groupwise.at(9).pre, 0);

  const auto notesDoc = byPhase(run(s, &PopulateAppConf::populateFSBkp, 60).phases);
  EXPECT_EQ(notesDoc.at(12).type, 33563648);
  for (int p : {4, 7, 8, 9}) EXPECT_EQ(notesDoc.at(p).from, 6);
  // Its SILO phases run programs of their own.
  EXPECT_NE(notesDoc.at(8).exec, notesDoc.at(4).exec);
  EXPECT_NE(notesDoc.at(9).exec, notesDoc.at(7).exec);
}

// For both agent types, phase 15 "Stubbing" must run the same program as backup phase 7.
TEST(FSBackup, StubbingRunsTheBackupProgramOfPhase7) {
  ScriptDir s;
  for (int agentType : {59, 77}) {
    const auto rows = byPhase(run(s, &PopulateAppConf::populateFSBkp, agentType).phases);
    EXPECT_EQ(rows.at(15).name, "Stubbing");
    EXPECT_EQ(rows.at(15).exec, rows.at(7).exec);
  }
}

// Agent types 33, 34, 42 and 43 must match agent type 11 cell for cell. Agent types 13 and 88 are
// listed under operation 87 rather than 4, yet their phase rows still differ only in the types of
// phases 10, 11, 17 and 18.
TEST(FSBackup, TurboNASDiffersFromWindowsOnlyInFourPhaseTypes) {
  ScriptDir s;
  const WrittenRows windows = run(s, &PopulateAppConf::populateWin2KFSBkp, 11);
  for (int agentType : {33, 34, 42, 43}) {
    SCOPED_TRACE(agentType);
    EXPECT_TRUE(differingCells(windows.phases, run(s, &PopulateAppConf::populateWin2KFSBkp, agentType).phases).empty());
  }
  for (int agentType : {13, 88}) {
    SCOPED_TRACE(agentType);
    const WrittenRows turbo = run(s, &PopulateAppConf::populateWin2KFSBkp, agentType);
    EXPECT_EQ(differingCells(windows.phases, turbo.phases),
              (std::set<Cell>{{10, "type"}, {11, "type"}, {17, "type"}, {18, "type"}}));
    const auto rows = byPhase(turbo.phases);
    EXPECT_EQ(rows.at(10).type, 13824);
    EXPECT_EQ(rows.at(11).type, 139288);
    EXPECT_EQ(rows.at(17).type, 25616);
    EXPECT_EQ(rows.at(18).type, 25616);
  }
}

// The name is compared exactly, so trimming the leading space would fail this test.
TEST(FSBackup, TurboNASOperationNameKeepsItsLeadingBlank) {
  ScriptDir s;
  EXPECT_EQ(run(s, &PopulateAppConf::populateWin2KFSBkp, 13).ops.at(0).opName, " Turbo NAS Backup");
}

// The value 2147483648 is one above the largest 32-bit signed int. Finding ", 2147483648, " in the
// second text of the ScriptDir shows the value went into the script without turning negative.
TEST(FSBackup, StubbingPhaseTypeOfBit31IsWrittenPositive) {
  ScriptDir s;
  const auto rows = byPhase(run(s, &PopulateAppConf::populateWin2KFSBkp, 11).phases);
  EXPECT_EQ(rows.at(15).type, 2147483648LL);
  EXPECT_NE(s.texts().second.find(", 2147483648, "), std::string::npos);
}

// Agent type 88 must write agent type 13's rows without a single differing cell.
TEST(FSBackup, NASAgentsWriteTheSameRows) {
  ScriptDir s;
  const WrittenRows nas = run(s, &PopulateAppConf::populateNASBkp, 13);
  EXPECT_TRUE(differingCells(nas.phases, run(s, &PopulateAppConf::populateNASBkp, 88).phases).empty());
}

// Agent type 75 matches 65 exactly. Agent types 76 and 87 differ in eight cells, each of which is
// checked below; the "restart" cell is phase 8's restartPhase, which moves to 3.
TEST(FSBackup, ProxyHostImageAgentsDifferFromImageAgentsOnlyWhereNamed) {
  ScriptDir s;
  const WrittenRows image = run(s, &PopulateAppConf::populateWinFSImageBkpLike, 65);
  EXPECT_TRUE(differingCells(image.phases, run(s, &PopulateAppConf::populateWinFSImageBkpLike, 75).phases).empty());
  for (int agentType : {76, 87}) {
    SCOPED_TRACE(agentType);
    const WrittenRows proxy = run(s, &PopulateAppConf::populateWinFSImageBkpLike, agentType);
    EXPECT_EQ(differingCells(image.phases, proxy.phases),
              (std::set<Cell>{{3, "type"}, {4, "pre"}, {10, "pre"}, {5, "from"}, {8, "from"}, {9, "from"},
                              {12, "from"}, {8, "restart"}}));
    const auto rows = byPhase(proxy.phases);
    EXPECT_EQ(rows.at(3).type, 0);
    EXPECT_EQ(rows.at(4).pre, 0);
    EXPECT_EQ(rows.at(10).pre, 0);
    for (int p : {5, 8, 9, 12}) EXPECT_EQ(rows.at(p).from, 6);
    EXPECT_EQ(rows.at(8).restartPhase, 3);
  }
}

TEST(FSBackup, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  // Each agent type lies outside the table of the builder it is passed to. For example, 11 is
  // listed for the Win2K builder and 1 only for populateFSBkp.
  const BuilderCall calls[] = {
      call(&PopulateAppConf::populateWinFSImageBkpLike, 11),  // a file system, not image-level
      call(&PopulateAppConf::populateWinFSImageBkpLike, 1),
      call(&PopulateAppConf::populateFSBkp, 2),
      call(&PopulateAppConf::populateFSBkp, 11),
      call(&PopulateAppConf::populateWin2KFSBkp, 1),
      call(&PopulateAppConf::populateNASBkp, 1),
  };
  ScriptDir s;
  for (const BuilderCall& c : calls) expectWritesNothing(s, c, 2);
  EXPECT_EQ(n_hjID, 0);
}

// Runs one listed agent type per builder, enough to reach the first insert.
TEST(FSBackup, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const BuilderCall& c :
       {call(&PopulateAppConf::populateFSBkp, 1), call(&PopulateAppConf::populateWin2KFSBkp, 11),
        call(&PopulateAppConf::populateNASBkp, 13), call(&PopulateAppConf::populateWinFSImageBkpLike, 65)})
    expectStopsAtTheFirstFailedInsert(c);
}

}  // namespace
