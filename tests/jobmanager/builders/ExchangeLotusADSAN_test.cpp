// The Exchange and Lotus Notes database, Active Directory and SAN-volume builders: the rows each
// agent type gets, how agent types differ, and what they write for agent types they do not list.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// numPhases is the phase count the operation row declares, and rowsWritten is how many phase rows
// follow it. The two can differ.
struct Builds {
  AgentBuilder builder;
  std::vector<int> agentTypes;
  int operation;
  int numPhases;  // declared
  int rowsWritten;
};

// populateExchangeDBBkp appears twice because agent type 53 declares 7 phases while 9 and 15
// declare 5, though all three write 7 rows.
const Builds kBuilds[] = {
    {&PopulateAppConf::populateExchangeDBBkp, {9, 15}, 4, 5, 7},  // declares fewer than it writes
    {&PopulateAppConf::populateExchangeDBBkp, {53}, 4, 7, 7},
    {&PopulateAppConf::populateDBSnapBkpLike, {9, 15, 53}, 59, 12, 12},
    {&PopulateAppConf::populateBrisvelDBBkp, {27, 31}, 4, 5, 5},
    {&PopulateAppConf::populateLNotesDBRst, {6, 51, 59, 77}, 5, 3, 3},
    {&PopulateAppConf::populateLotusNotesSnapBkp, {59}, 59, 3, 3},
    {&PopulateAppConf::populateGranularADBkp, {41}, 4, 7, 7},
    {&PopulateAppConf::populateSANVolBkp, {24, 48}, 4, 10, 10},
};

// Produces 16 shapes, one per builder and listed agent type. The expected phase numbers run from 1
// to rowsWritten, not to the declared count.
TEST(ExchangeLotusADSAN, EachAgentTypeWritesOneOperationWithPhasesOneToN) {
  std::vector<Shape> shapes;
  for (const Builds& b : kBuilds)
    for (int agentType : b.agentTypes)
      shapes.push_back(
          {call(b.builder, agentType), agentType, b.operation, b.numPhases, phaseNumbers(1, b.rowsWritten)});
  expectShapes(shapes);
}

TEST(ExchangeLotusADSAN, AgentTypesDifferOnlyInTheNamedCells) {
  // Each entry gives an agent type and the cells in which it differs from the base type named in
  // the call below. For example, 15 and 53 differ from 9 only in the programs of phases 4 and 5.
  const Differs exchangeDB[] = {{15, {{4, "exec"}, {5, "exec"}}}, {53, {{4, "exec"}, {5, "exec"}}}};
  expectDifferingCells(&PopulateAppConf::populateExchangeDBBkp, 9, exchangeDB);
  // An empty set means the agent type writes exactly the base type's phase rows.
  const Differs snap[] = {{15, {}}, {53, {}}};
  expectDifferingCells(&PopulateAppConf::populateDBSnapBkpLike, 9, snap);
  // Agent type 31 differs from 27 in phase 2's program and its control mechanism, whose values are
  // checked further down.
  const Differs brisvel[] = {{31, {{2, "exec"}, {2, "control"}}}};
  expectDifferingCells(&PopulateAppConf::populateBrisvelDBBkp, 27, brisvel);
  const Differs lotus[] = {{51, {}}, {59, {}}, {77, {}}};
  expectDifferingCells(&PopulateAppConf::populateLNotesDBRst, 6, lotus);
  const Differs san[] = {{48, {}}};
  expectDifferingCells(&PopulateAppConf::populateSANVolBkp, 24, san);
}

// Uses a fresh ScriptDir for each call and keys the written phase rows by phase number, so callers
// can look up a phase with at().
std::map<int, WrittenPhase> writtenPhases(AgentBuilder builder, int agentType) {
  ScriptDir s;
  return byPhase(written(s, call(builder, agentType)).phases);
}

TEST(ExchangeLotusADSAN, ExchangeDatabaseBackupPrograms) {
  const auto exchange = writtenPhases(&PopulateAppConf::populateExchangeDBBkp, 9);
  const auto exchange2000 = writtenPhases(&PopulateAppConf::populateExchangeDBBkp, 15);
  const auto vantorel = writtenPhases(&PopulateAppConf::populateExchangeDBBkp, 53);
  // Each of the three agent types runs its own program on both phases 4 and 5, which matches the
  // exec cells listed as differing above.
  for (int phase : {4, 5}) {
    EXPECT_EQ(exchange.at(phase).exec, "prg132.exe");
    EXPECT_EQ(exchange2000.at(phase).exec, "prg133.exe");
    EXPECT_EQ(vantorel.at(phase).exec, "prg134.exe");
  }
}

// Phases 3 to 5 restart at Discover, phase 2. Phases 4 and 5 also carry the interrupt list "6,"
// and resume at 2. Phase 6 restarts at itself.
TEST(ExchangeLotusADSAN, ExchangeDatabaseBackupRestartsAtDiscover) {
  const auto rows = writtenPhases(&PopulateAppConf::populateExchangeDBBkp, 9);
  EXPECT_EQ(rows.at(2).name, "Discover");
  EXPECT_EQ(rows.at(2).onInt, "");
  EXPECT_EQ(rows.at(2).resume, 2);
  for (int phase : {3, 4, 5}) EXPECT_EQ(rows.at(phase).restartPhase, 2) << phase;
  for (int phase : {4, 5}) {
    EXPECT_EQ(rows.at(phase).onInt, "6,");
    EXPECT_EQ(rows.at(phase).resume, 2);
  }
  EXPECT_EQ(rows.at(6).restartPhase, 6);
}

// Only phase 2 takes 1200000. Every other phase keeps 1800000, so the shorter time-out does not
// leak into the phases after it.
TEST(ExchangeLotusADSAN, Brisvel2000DatabaseBackupHasItsOwnCleanupTimeoutOnPhase2Only) {
  const auto rows = writtenPhases(&PopulateAppConf::populateBrisvelDBBkp, 31);
  EXPECT_EQ(rows.at(2).exec, "prg145.exe");
  EXPECT_EQ(rows.at(2).controlMechanism, 1);
  EXPECT_EQ(rows.at(2).cleanupTimeout, 1200000);
  for (int phase : {1, 3, 4, 5}) EXPECT_EQ(rows.at(phase).cleanupTimeout, 1800000) << phase;
}

// Phase 4, Scan, must not be restartable. Phase 5 right after it is restartable and preemptable
// again.
TEST(ExchangeLotusADSAN, SANVolumeScanIsNeitherRestartableNorPreemptable) {
  const auto rows = writtenPhases(&PopulateAppConf::populateSANVolBkp, 24);
  EXPECT_EQ(rows.at(4).name, "Scan");
  expectNotRestartable(rows.at(4));
  EXPECT_EQ(rows.at(5).restartable, 1);
  EXPECT_EQ(rows.at(5).pre, 1);
}

// Agent types 59 and 77 share one restore name, and 24 and 48 share one backup name. Names
// therefore do not identify the agent type.
TEST(ExchangeLotusADSAN, SharedOperationNames) {
  ScriptDir s;
  for (int agentType : {59, 77})
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateLNotesDBRst, agentType)).ops.at(0).opName,
              "LNotesDB 6.0 Restore");
  for (int agentType : {24, 48})
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateSANVolBkp, agentType)).ops.at(0).opName, "SAN Volume Backup");
}

TEST(ExchangeLotusADSAN, UnlistedAgentTypesWriteNothingAndReturn2) {
  // Each builder is paired with an agent type that kBuilds does not list for it. Some of these
  // belong to another builder, such as 27 for the Brisvel builder being passed to the Exchange
  // one.
  const std::pair<AgentBuilder, int> calls[] = {
      {&PopulateAppConf::populateExchangeDBBkp, 27},     {&PopulateAppConf::populateDBSnapBkpLike, 31},
      {&PopulateAppConf::populateBrisvelDBBkp, 9},       {&PopulateAppConf::populateLNotesDBRst, 7},
      {&PopulateAppConf::populateLotusNotesSnapBkp, 77}, {&PopulateAppConf::populateGranularADBkp, 1},
      {&PopulateAppConf::populateSANVolBkp, 1},
  };
  ScriptDir s;
  for (const auto& [builder, agentType] : calls) expectWritesNothing(s, call(builder, agentType), 2);
  // After all seven refused calls the global operation id is still 0, so none of them used up an
  // id.
  EXPECT_EQ(n_hjID, 0);
}

TEST(ExchangeLotusADSAN, WithoutScriptsStopsAtTheFailedInsertAndReturns2) {
  // Uses only the first agent type of each table entry.
  for (const Builds& b : kBuilds) expectStopsAtTheFirstFailedInsert(call(b.builder, b.agentTypes.front()));
}

}  // namespace
