// The Oracle and SAP restore builders and the Oracle archiving builders: their rows, SAP HANA's
// operation types, and the agent types the archiving builders pass over.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

// Two restore builders and two archiving builders. The SAP restore also takes an operation type.
constexpr auto kRst = &PopulateAppConf::populateOracleRst;
constexpr auto kSAPRst = &PopulateAppConf::populateSAPRst;
constexpr auto kArchivingBkp = &PopulateAppConf::populateOracleArchivingBkp;
constexpr auto kArchivingRst = &PopulateAppConf::populateOracleArchivingRst;

TEST(OracleSAPRestore, EachCallWritesOneOperationWithItsPhases) {
  std::vector<Shape> shapes;
  for (int a : {2, 22, 23, 80}) shapes.push_back({call(kRst, a), a, 5, 5, phaseNumbers(1, 5)});
  // The SAP restore declares and writes three phases. Its written operation follows the operation
  // type checked in a later test.
  shapes.push_back({call(kSAPRst, 61, 5), 61, 5, 3, phaseNumbers(1, 3)});
  shapes.push_back({call(kSAPRst, 79, 5), 79, 5, 3, phaseNumbers(1, 3)});
  shapes.push_back({call(kSAPRst, 135, 5), 135, 5, 3, phaseNumbers(1, 3)});
  shapes.push_back({call(kSAPRst, 135, 105), 135, 105, 3, phaseNumbers(1, 3)});
  // Only 22 and 80 get the archiving operations: 98 for backup and 102 for restore.
  for (int a : {22, 80}) {
    shapes.push_back({call(kArchivingBkp, a), a, 98, 6, phaseNumbers(1, 6)});
    shapes.push_back({call(kArchivingRst, a), a, 102, 4, phaseNumbers(1, 4)});
  }
  expectShapes(shapes);
}

TEST(OracleSAPRestore, OracleAgentTypesShareTheirPhaseRows) {
  // The first agent type of each call is the reference that the listed ones must match row for
  // row.
  expectSamePhaseRows(kRst, 2, std::array{22, 23, 80});
  expectSamePhaseRows(kArchivingBkp, 22, std::array{80});
  expectSamePhaseRows(kArchivingRst, 22, std::array{80});
}

TEST(OracleSAPRestore, SapAgentTypesRunTheirOwnRestoreProgram) {
  ScriptDir s;
  const WrittenRows sap = written(s, call(kSAPRst, 61, 5));
  const WrittenRows sapDB = written(s, call(kSAPRst, 79, 5));
  const WrittenRows hana = written(s, call(kSAPRst, 135, 5));
  const WrittenRows hanaReplication = written(s, call(kSAPRst, 135, 105));
  // Against agent type 61, both 79 and 135 change only phase 2's start location and program.
  const std::set<Cell> program = {{2, "from"}, {2, "exec"}};
  EXPECT_EQ(differingCells(sap.phases, sapDB.phases), program);
  EXPECT_EQ(differingCells(sap.phases, hana.phases), program);
  EXPECT_EQ(byPhase(sapDB.phases).at(2).from, 5);
  EXPECT_EQ(byPhase(sapDB.phases).at(2).exec, "prg058.exe");
  EXPECT_EQ(byPhase(hana.phases).at(2).from, 6);
  EXPECT_EQ(byPhase(hana.phases).at(2).exec, "prg150");
  // The same rows under either operation type.
  EXPECT_TRUE(differingCells(hana.phases, hanaReplication.phases).empty());
}

// Agent types 61 and 79 ignore the operation type they are given and write 5. Agent type 135
// writes whatever it is given, and its name depends on it: 105 gives the site replication name,
// while 5 and 7 both give "SAP HANA Restore".
TEST(OracleSAPRestore, OnlySapHanaTakesTheOperationTypeItIsGiven) {
  struct Case {
    int agentType;
    int operationGiven;
    int operationWritten;
    const char* opName;
  };
  // clang-format off
  const Case cases[] = {
      {61,  105, 5,   "SAP Restore"},
      {79,  7,   5,   "SAP Restore"},
      {135, 105, 105, "SAP HANA Site Replication"},
      {135, 5,   5,   "SAP HANA Restore"},
      {135, 7,   7,   "SAP HANA Restore"},
  };
  // clang-format on
  ScriptDir s;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.agentType) + " " + std::to_string(c.operationGiven));
    const WrittenRows w = written(s, call(kSAPRst, c.agentType, c.operationGiven));
    // Exactly one operation row is required before ops[0] is read.
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].operation, c.operationWritten);
    EXPECT_EQ(w.ops[0].opName, c.opName);
    EXPECT_EQ(w.phases.size(), 3u);
  }
}

TEST(OracleSAPRestore, ArchivingPassesOverAgentTypesThatDoNotArchive) {
  ScriptDir s;
  // These agent types, including 1, get a return of 1 rather than the 2 that unlisted agent types
  // get elsewhere.
  for (int a : {2, 23, 61, 1}) {
    SCOPED_TRACE(a);
    expectWritesNothing(s, call(kArchivingBkp, a), 1);
    expectWritesNothing(s, call(kArchivingRst, a), 1);
  }
  // Also with no script open: they do not try to write.
  FILE* opScript = s.gen.m_opScript;
  // With both script pointers cleared, the builders still return 1, so they return before any
  // write. The pointers are put back before the ScriptDir is torn down.
  FILE* phaseScript = s.gen.m_phaseScript;
  s.gen.m_opScript = nullptr;
  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(s.gen.populateOracleArchivingBkp(KQ_APP_ORACLE7), 1);
  EXPECT_EQ(s.gen.populateOracleArchivingRst(KQ_APP_ORACLE8I), 1);
  s.gen.m_opScript = opScript;
  s.gen.m_phaseScript = phaseScript;
  // n_hjID is still 0 after all the passed-over calls.
  EXPECT_EQ(n_hjID, 0);
}

TEST(OracleSAPRestore, AgentTypesOutsideTheRestoreTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // The Oracle restore rejects SAP agent types. The SAP restore rejects Oracle agent types under
  // either operation type.
  for (int a : {61, 135, 3}) expectWritesNothing(s, call(kRst, a), 2);
  for (int a : {2, 22, 3}) {
    expectWritesNothing(s, call(kSAPRst, a, 5), 2);
    expectWritesNothing(s, call(kSAPRst, a, 105), 2);
  }
}

// One failing-insert run per builder, with the SAP restore tried under both operation types.
TEST(OracleSAPRestore, EachBuilderStopsAtTheFirstFailedInsert) {
  expectStopsAtTheFirstFailedInsert(call(kRst, 22));
  expectStopsAtTheFirstFailedInsert(call(kSAPRst, 79, 5));
  expectStopsAtTheFirstFailedInsert(call(kSAPRst, 135, 105));
  expectStopsAtTheFirstFailedInsert(call(kArchivingBkp, 80));
  expectStopsAtTheFirstFailedInsert(call(kArchivingRst, 22));
}

}  // namespace
