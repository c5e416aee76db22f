// The MySQL and PostgreSQL builders: the rows each writes for its fixed agent type, the rows the
// two agents share, and the 64-bit phase type of the snap backup's scan.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// These builders take no agent type, so each is bound into a BuilderCall once.
const BuilderCall kMySQLRst = call(&PopulateAppConf::populateMySQLRst);
const BuilderCall kPostGreSqlRst = call(&PopulateAppConf::populatePostGreSqlRst);
const BuilderCall kMySQLSnapBkp = call(&PopulateAppConf::populateMySQLSnapBkp);
const BuilderCall kPostGreSqlSnapBkp = call(&PopulateAppConf::populatePostGreSqlSnapBkp);

// MySQL rows carry agent type 104 and PostgreSQL rows carry 125. The third-party backup writes
// operation 18 with a single phase.
TEST(MySQLPostgreSQL, EachBuilderWritesOneOperationOfItsAgentType) {
  const Shape shapes[] = {
      {call(&PopulateAppConf::populateMySQLBkp), 104, 4, 10, phaseNumbers(1, 10)},
      {kMySQLRst, 104, 5, 7, phaseNumbers(1, 7)},
      {kMySQLSnapBkp, 104, 59, 8, phaseNumbers(1, 8)},
      {call(&PopulateAppConf::populateMySQL3rdPartyBkp), 104, 18, 1, {1}},
      {call(&PopulateAppConf::populatePostGreSqlBkp), 125, 4, 11, phaseNumbers(1, 11)},
      {kPostGreSqlRst, 125, 5, 7, phaseNumbers(1, 7)},
      {kPostGreSqlSnapBkp, 125, 59, 8, phaseNumbers(1, 8)},
  };
  expectShapes(shapes);
}

// The two restores write separate operation ids but identical phase rows. Interrupt lists such as
// "5,7," end with a comma after each phase.
TEST(MySQLPostgreSQL, RestoresWriteTheSameRowsUnderTheirOwnOperations) {
  ScriptDir s;
  const WrittenRows mysql = written(s, kMySQLRst);
  const WrittenRows postgres = written(s, kPostGreSqlRst);
  EXPECT_NE(mysql.ops.at(0).id, postgres.ops.at(0).id);
  EXPECT_TRUE(differingCells(mysql.phases, postgres.phases).empty());
  const auto rows = byPhase(postgres.phases);
  EXPECT_EQ(rows.at(6).exec, "prg018.exe");
  EXPECT_EQ(rows.at(3).onInt, "5,7,");
}

// The only differing cell is phase 3's program, prg024.exe for PostgreSQL.
TEST(MySQLPostgreSQL, SnapBackupsDifferOnlyInTheBackupProgram) {
  ScriptDir s;
  const WrittenRows mysql = written(s, kMySQLSnapBkp);
  const WrittenRows postgres = written(s, kPostGreSqlSnapBkp);
  EXPECT_EQ(differingCells(mysql.phases, postgres.phases), (std::set<Cell>{{3, "exec"}}));
  EXPECT_EQ(byPhase(postgres.phases).at(3).exec, "prg024.exe");
}

// The value 8589934592 does not fit in 32 bits. Finding it in the second text shows it was written
// without truncation.
TEST(MySQLPostgreSQL, ScanPhaseTypeOfBit33IsWrittenInFull) {
  ScriptDir s;
  EXPECT_EQ(byPhase(written(s, kMySQLSnapBkp).phases).at(5).type, 8589934592LL);
  EXPECT_NE(s.texts().second.find(", 8589934592, "), std::string::npos);
}

// Only PostgreSQL's phase 10 interrupts phase 11 and resumes at 9. MySQL's has an empty list and
// 0.
TEST(MySQLPostgreSQL, TransactionLogInterruptsOnlyForPostgreSQL) {
  ScriptDir s;
  const auto mysql = byPhase(written(s, call(&PopulateAppConf::populateMySQLBkp)).phases);
  const auto postgres = byPhase(written(s, call(&PopulateAppConf::populatePostGreSqlBkp)).phases);
  EXPECT_EQ(mysql.at(10).onInt, "");
  EXPECT_EQ(mysql.at(10).resume, 0);
  EXPECT_EQ(postgres.at(10).onInt, "11,");
  EXPECT_EQ(postgres.at(10).resume, 9);
}

TEST(MySQLPostgreSQL, EachBuilderStopsAtTheFirstFailedInsert) {
  // All seven builders take no agent type, so call gets only the member pointer.
  for (auto builder :
       {&PopulateAppConf::populateMySQLBkp, &PopulateAppConf::populateMySQLRst, &PopulateAppConf::populateMySQLSnapBkp,
        &PopulateAppConf::populateMySQL3rdPartyBkp, &PopulateAppConf::populatePostGreSqlBkp,
        &PopulateAppConf::populatePostGreSqlRst, &PopulateAppConf::populatePostGreSqlSnapBkp})
    expectStopsAtTheFirstFailedInsert(call(builder));
}

}  // namespace
