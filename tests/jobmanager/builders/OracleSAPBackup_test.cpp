// The Oracle and SAP backup builders: the rows each agent type gets, how the agent types differ,
// and the agent types they refuse.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

// These member pointers pick the builder under test: the plain backup, the snap backup, the
// third-party backup and the third-party snap backup. call() binds one of them to an agent type.
constexpr auto kBkp = &PopulateAppConf::populateOracleBkp;
constexpr auto kSnapBkp = &PopulateAppConf::populateOracleSnapBkpLike;
constexpr auto k3rdPartyBkp = &PopulateAppConf::populateOracle3rdPartyBkpLike;
constexpr auto k3rdPartySnapBkp = &PopulateAppConf::populateOracle3rdPartySnapBkpLike;

// The snap and third-party builders treat these two groups differently. The snap backup writes 14
// phases for the first group and 12 for the second. The third-party backup writes two rows for the
// first group and one for the second.
const int kOracle[] = {2, 22, 23, 80};
const int kSAP[] = {61, 79, 135};

TEST(OracleSAPBackup, EachAgentTypeWritesItsPhasesUnderTheNumberItDeclares) {
  std::vector<Shape> shapes;
  // Each Shape holds the builder call, the agent type, the operation, the declared phase count and
  // the phase numbers that must be written. For example, the plain backup writes operation 4 with
  // phases 1 to 7 for all seven agent types.
  for (int a : {2, 22, 23, 61, 79, 80, 135}) shapes.push_back({call(kBkp, a), a, 4, 7, phaseNumbers(1, 7)});
  for (int a : kOracle) shapes.push_back({call(kSnapBkp, a), a, 59, 14, phaseNumbers(1, 14)});
  for (int a : kSAP) shapes.push_back({call(kSnapBkp, a), a, 59, 12, phaseNumbers(1, 12)});
  // The Oracle agents declare one phase and write two.
  for (int a : kOracle) shapes.push_back({call(k3rdPartyBkp, a), a, 18, 1, {1, 2}});
  // The SAP group writes only phase 1, matching its declared count of one.
  for (int a : kSAP) shapes.push_back({call(k3rdPartyBkp, a), a, 18, 1, {1}});
  // 135 is left out here because the third-party snap backup writes nothing for it, as a later
  // test checks.
  for (int a : {61, 79, 2, 22, 23, 80}) shapes.push_back({call(k3rdPartySnapBkp, a), a, 65, 7, phaseNumbers(1, 7)});
  expectShapes(shapes);
}

TEST(OracleSAPBackup, BackupAgentTypesDifferFromOracle7OnlyWhereNamed) {
  // Each entry pairs an agent type with the (phase, column) cells where its rows differ from agent
  // type 2's rows. An empty set, as for 23, means the rows are identical.
  const Differs cases[] = {
      {23, {}},
      {22, {{2, "type"}}},
      {61, {{2, "type"}, {7, "type"}}},
      {79, {{7, "type"}}},
      {80, {{1, "type"}, {2, "type"}, {4, "restart"}, {4, "resume"}, {5, "restart"}, {5, "resume"}}},
      {135, {{2, "type"}, {4, "from"}, {4, "exec"}, {4, "type"}, {5, "type"}, {7, "type"}}},
  };
  expectDifferingCells(kBkp, 2, cases);
}

// Agent type 80 restarts phases 4 and 5 from phase 1 with resume 0, where agent type 22 restarts
// each phase at itself with resume 3. Both keep onInt "6,", which is why onInt is absent from
// agent type 80's differing cells.
TEST(OracleSAPBackup, RacRestartsItsBackupsFromTheDiscoveryWithoutResuming) {
  ScriptDir s;
  const auto rac = byPhase(written(s, call(kBkp, 80)).phases);
  const auto oracle8 = byPhase(written(s, call(kBkp, 22)).phases);
  EXPECT_EQ(rac.at(1).type, 0);
  for (int p : {4, 5}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(rac.at(p).restartable, 1);
    EXPECT_EQ(rac.at(p).restartPhase, 1);
    EXPECT_EQ(rac.at(p).resume, 0);
    EXPECT_EQ(rac.at(p).onInt, "6,");
    EXPECT_EQ(oracle8.at(p).restartPhase, p);
    EXPECT_EQ(oracle8.at(p).resume, 3);
    EXPECT_EQ(oracle8.at(p).onInt, "6,");
  }
}

// Agent type 135's phase 4 runs prg150 from location 6 with its own type. Phase 5 runs prg058.exe,
// which accounts for the from, exec and type cells listed for 135 above.
TEST(OracleSAPBackup, SapHanaBacksItsDatabaseUpWithItsOwnProgram) {
  ScriptDir s;
  const auto hana = byPhase(written(s, call(kBkp, 135)).phases);
  EXPECT_EQ(hana.at(4).from, 6);
  EXPECT_EQ(hana.at(4).exec, "prg150");
  EXPECT_EQ(hana.at(4).type, 5120);
  EXPECT_EQ(hana.at(5).exec, "prg058.exe");
  EXPECT_EQ(hana.at(5).type, 8192);
}

TEST(OracleSAPBackup, SnapBackupAgentTypesDifferFromOracle7OnlyWhereNamed) {
  // The three SAP agent types share one difference from agent type 2. Phase 5's type changes, and
  // phases 13 and 14 show up as "row" because the SAP snap backup writes only 12 phases.
  const std::set<Cell> sap = {{5, "type"}, {13, "row"}, {14, "row"}};
  const Differs cases[] = {
      {23, {}}, {22, {{4, "type"}}}, {80, {{2, "type"}, {4, "type"}}}, {61, sap}, {79, sap}, {135, sap},
  };
  expectDifferingCells(kSnapBkp, 2, cases);
  ScriptDir s;
  // The spot checks give the values behind three of the differing cells.
  EXPECT_EQ(byPhase(written(s, call(kSnapBkp, 80)).phases).at(2).type, 0);
  EXPECT_EQ(byPhase(written(s, call(kSnapBkp, 22)).phases).at(4).type, 16782848);
  EXPECT_EQ(byPhase(written(s, call(kSnapBkp, 61)).phases).at(5).type, 8192);
}

TEST(OracleSAPBackup, SapThirdPartyBackupIsTheOracleFirstPhaseWithItsOwnType) {
  ScriptDir s;
  // Agent type 2 is the baseline. The other Oracle agent types must match it exactly.
  const WrittenRows oracle = written(s, call(k3rdPartyBkp, 2));
  for (int a : {22, 23, 80})
    EXPECT_TRUE(differingCells(oracle.phases, written(s, call(k3rdPartyBkp, a)).phases).empty());
  for (int a : kSAP) {
    SCOPED_TRACE(a);
    const WrittenRows sap = written(s, call(k3rdPartyBkp, a));
    // The SAP agent types give phase 1 another type and drop phase 2 altogether. phases.at(0) is
    // that first row.
    EXPECT_EQ(differingCells(oracle.phases, sap.phases), (std::set<Cell>{{1, "type"}, {2, "row"}}));
    EXPECT_EQ(sap.phases.at(0).type, 1536);
  }
}

TEST(OracleSAPBackup, ThirdPartySnapBackupWritesTheSameRowsForEveryListedAgentType) {
  // Agent type 61's rows are the reference that each listed agent type must reproduce.
  expectSamePhaseRows(k3rdPartySnapBkp, 61, std::array{79, 2, 22, 23, 80});
}

TEST(OracleSAPBackup, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  expectWritesNothing(s, call(k3rdPartySnapBkp, 135), 2);  // SAP HANA has no third-party snap backup
  // 3, 4 and 37 appear in none of the four builders' tables. Each builder returns 2 for them
  // without writing.
  for (int a : {3, 4, 37}) {
    SCOPED_TRACE(a);
    expectWritesNothing(s, call(kBkp, a), 2);
    expectWritesNothing(s, call(kSnapBkp, a), 2);
    expectWritesNothing(s, call(k3rdPartyBkp, a), 2);
    expectWritesNothing(s, call(k3rdPartySnapBkp, a), 2);
  }
}

TEST(OracleSAPBackup, EachBuilderStopsAtTheFirstFailedInsert) {
  // The failure path is exercised with agent types 80 and 135, which have the most per-agent-type
  // edits.
  for (int a : {80, 135}) {
    SCOPED_TRACE(a);
    expectStopsAtTheFirstFailedInsert(call(kBkp, a));
    expectStopsAtTheFirstFailedInsert(call(kSnapBkp, a));
    expectStopsAtTheFirstFailedInsert(call(k3rdPartyBkp, a));
  }
  expectStopsAtTheFirstFailedInsert(call(k3rdPartySnapBkp, 61));
}

}  // namespace
