// The SQL Server builders and the shared database backup and restore: the rows each agent type
// gets, the two shapes of the restore, and the agent types they refuse.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

// Each member pointer is passed with an agent type to call() to form one builder run in the tests
// below.
constexpr auto kDBBkp = &PopulateAppConf::populateDBBkp;
constexpr auto kDBRst = &PopulateAppConf::populateDBRst;
constexpr auto k3rdPartyBkp = &PopulateAppConf::populateSQL3rdPartyBkpLike;
constexpr auto kMSSQLBackup = &PopulateAppConf::populateMSSQLBackup;
constexpr auto kMSSQLSnapBkp = &PopulateAppConf::populateMSSQLSnapBkp;

// These agent types get the five-phase database restore. Agent type 81 writes a sixth phase and is
// listed apart.
const int kFivePhaseRestores[] = {4, 5, 9, 15, 16, 53, 70};
// These agent types use the same restore operation 5 as the five-phase ones but write and declare
// only three phases.
const int kThreePhaseRestores[] = {27, 31, 32, 69};

// Each shape gives the run, its agent type, its operation, its declared phase count and the phase
// numbers in written order. For example, a database backup for agent type 4 is operation 4 with
// three phases, 1 to 3.
TEST(SQLServer, EachCallWritesOneOperationWithItsPhases) {
  std::vector<Shape> shapes;
  for (int a : {4, 16, 32, 69, 70}) shapes.push_back({call(kDBBkp, a), a, 4, 3, phaseNumbers(1, 3)});
  for (int a : kFivePhaseRestores) shapes.push_back({call(kDBRst, a), a, 5, 5, phaseNumbers(1, 5)});
  // Agent type 81 declares and writes six phases. Phase 6 is the Data Masking row checked further
  // down.
  shapes.push_back({call(kDBRst, 81), 81, 5, 6, phaseNumbers(1, 6)});
  // Written in the order 2, 1, 4: there is no phase 3.
  for (int a : kThreePhaseRestores) shapes.push_back({call(kDBRst, a), a, 5, 3, {2, 1, 4}});
  // The third-party-like backup is operation 18 with a single phase 1.
  for (int a : {4, 16, 70}) shapes.push_back({call(k3rdPartyBkp, a), a, 18, 1, {1}});
  // The backup and snap builders are shaped here for agent type 81 only. The snap backup for agent
  // type 4 is shaped further down.
  shapes.push_back({call(kMSSQLBackup, 81), 81, 4, 6, phaseNumbers(1, 6)});
  shapes.push_back({call(kMSSQLSnapBkp, 81), 81, 59, 14, phaseNumbers(1, 14)});
  // The archiving builders take no agent type, yet their operation rows carry agent type 81.
  shapes.push_back({call(&PopulateAppConf::populateMSSQLArchivingBkp), 81, 98, 6, phaseNumbers(1, 6)});
  shapes.push_back({call(&PopulateAppConf::populateMSSQLArchivingRst), 81, 102, 4, phaseNumbers(1, 4)});
  expectShapes(shapes);
}

TEST(SQLServer, SharePointDatabaseBackupsRunTheirOwnProgram) {
  // Each case pairs an agent type with the cells in which its rows differ from agent type 4's.
  // Agent types 16 and 70 match exactly; 32 and 69 differ only in phase 2's exec.
  const Differs cases[] = {{16, {}}, {70, {}}, {32, {{2, "exec"}}}, {69, {{2, "exec"}}}};
  expectDifferingCells(kDBBkp, 4, cases);
  ScriptDir s;
  // The two agent types that differ in phase 2 each get their own program there.
  EXPECT_EQ(byPhase(written(s, call(kDBBkp, 32)).phases).at(2).exec, "prg136.exe");
  EXPECT_EQ(byPhase(written(s, call(kDBBkp, 69)).phases).at(2).exec, "prg137.exe");
}

TEST(SQLServer, FivePhaseRestoresDifferOnlyInTheDatabaseRestoreProgram) {
  // Agent types 4, 16 and 70 change both where phase 3 runs and what it runs. Agent types 5, 15
  // and 53 change only what it runs.
  const std::set<Cell> program = {{3, "from"}, {3, "exec"}};
  const std::set<Cell> exec = {{3, "exec"}};
  const Differs cases[] = {
      {4, program},
      {16, program},
      {70, program},
      {5, exec},
      {15, exec},
      {53, exec},
      {81, {{3, "from"}, {3, "exec"}, {3, "pre"}, {6, "row"}}},
  };
  // All cases are compared against agent type 9. Agent type 81 also differs in phase 3's pre and
  // in its phase 6 row.
  expectDifferingCells(kDBRst, 9, cases);
}

TEST(SQLServer, MSSQLRestoreIsNotPreemptibleAndMasksData) {
  ScriptDir s;
  const auto rows = byPhase(written(s, call(kDBRst, 81)).phases);
  // Phase 3 for agent type 81 has pre 0, yet it stays restartable and restarts at itself.
  EXPECT_EQ(rows.at(3).pre, 0);
  EXPECT_EQ(rows.at(3).restartable, 1);
  EXPECT_EQ(rows.at(3).restartPhase, 3);
  EXPECT_EQ(rows.at(6).name, "Data Masking");
  EXPECT_EQ(rows.at(6).exec, "prg143.exe");
}

TEST(SQLServer, ThreePhaseRestoresDifferOnlyWhereNamed) {
  // Against agent type 27, agent type 31 differs only in phase 1's control mechanism, and 32 and
  // 69 only in phase 1's exec.
  const Differs cases[] = {{31, {{1, "control"}}}, {32, {{1, "exec"}}}, {69, {{1, "exec"}}}};
  expectDifferingCells(kDBRst, 27, cases);
}

TEST(SQLServer, BrisvelExchange2000TimeOutHoldsForItsDatabaseRestoreOnly) {
  ScriptDir s;
  const WrittenRows w = written(s, call(kDBRst, 31));
  // Rows keep their written order 2, 1, 4, so index 1 is phase 1, the Database Restore. Its
  // timeout of 1200000 differs from the 1800000 of phase 4 and from agent type 27's phase 1.
  ASSERT_EQ(w.phases.size(), 3u);
  EXPECT_EQ(w.phases[1].name, "Database Restore");
  EXPECT_EQ(w.phases[1].controlMechanism, 1);
  EXPECT_EQ(w.phases[1].cleanupTimeout, 1200000);
  EXPECT_EQ(w.phases[2].cleanupTimeout, 1800000);
  EXPECT_EQ(byPhase(written(s, call(kDBRst, 27)).phases).at(1).cleanupTimeout, 1800000);
}

TEST(SQLServer, TheTwoRestoreShapesShareTheirResourceManagementRows) {
  ScriptDir s;
  const auto five = byPhase(written(s, call(kDBRst, 9)).phases);
  const auto three = byPhase(written(s, call(kDBRst, 27)).phases);
  // Phases 2 and 4 are identical between the five-phase shape (agent type 9) and the three-phase
  // shape (agent type 27). The restore phase differs: it is phase 3 with onInt "5," in the first,
  // and phase 1 with an empty onInt, restarting at itself, in the second.
  EXPECT_TRUE(differingCells({five.at(2), five.at(4)}, {three.at(2), three.at(4)}).empty());
  EXPECT_EQ(five.at(3).onInt, "5,");
  EXPECT_EQ(three.at(1).onInt, "");
  EXPECT_EQ(three.at(1).restartPhase, 1);
}

TEST(SQLServer, SqlServerRestoreNamesAreSpelledAsTheyStand) {
  ScriptDir s;
  // The two op names differ only by the space inside "SQL Server".
  EXPECT_EQ(written(s, call(kDBRst, 4)).ops.at(0).opName, "Microsoft SQLServer Restore");
  EXPECT_EQ(written(s, call(kDBRst, 81)).ops.at(0).opName, "Microsoft SQL Server Restore");
}

TEST(SQLServer, ThirdPartyBackupIsTheSameForTheThreeAgentTypes) {
  const Differs cases[] = {{16, {}}, {70, {}}};
  // Agent types 16 and 70 write exactly agent type 4's rows.
  expectDifferingCells(k3rdPartyBkp, 4, cases);
}

TEST(SQLServer, SnapBackupWritesForAnyAgentTypeWithTheRowsOf81) {
  // Agent type 4 gets agent type 81's rows, and the shape below shows it also gets operation 59
  // with 14 phases.
  expectSameRowsForAnyAgentType(kMSSQLSnapBkp, 81, std::array{4});
  const Shape other[] = {{call(kMSSQLSnapBkp, 4), 4, 59, 14, phaseNumbers(1, 14)}};
  expectShapes(other);
}

TEST(SQLServer, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // Agent type 81 is refused by the database backup although the restore takes it. Every call here
  // must write nothing and return 2.
  for (int a : {3, 2, 81}) expectWritesNothing(s, call(kDBBkp, a), 2);
  for (int a : {3, 2, 104}) expectWritesNothing(s, call(kDBRst, a), 2);
  for (int a : {81, 32, 5}) expectWritesNothing(s, call(k3rdPartyBkp, a), 2);
  for (int a : {4, 16, 70}) expectWritesNothing(s, call(kMSSQLBackup, a), 2);
}

TEST(SQLServer, EachBuilderStopsAtTheFirstFailedInsert) {
  // These three agent types cover the five-phase (4), six-phase (81) and three-phase (31) restore
  // shapes.
  for (int a : {4, 81, 31}) expectStopsAtTheFirstFailedInsert(call(kDBRst, a));
  expectStopsAtTheFirstFailedInsert(call(kDBBkp, 69));
  expectStopsAtTheFirstFailedInsert(call(k3rdPartyBkp, 16));
  expectStopsAtTheFirstFailedInsert(call(kMSSQLBackup, 81));
  expectStopsAtTheFirstFailedInsert(call(kMSSQLSnapBkp, 81));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateMSSQLArchivingBkp));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateMSSQLArchivingRst));
}

}  // namespace
