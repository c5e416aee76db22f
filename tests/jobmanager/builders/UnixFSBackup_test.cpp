// The Unix file-system backup builders: the same rows for every Unix file-system agent type,
// but for the name of the system-recovery update phase.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// The eleven agent types both builders accept. Each must write the same rows as agent type 17,
// apart from the one phase name checked below.
const int kUnixFSAgentTypes[] = {17, 18, 19, 20, 21, 29, 36, 38, 63, 64, 74};

WrittenRows backup(ScriptDir& s, int agentType) {
  return written(s, call(&PopulateAppConf::populateUnixFSBkp, agentType));
}
WrittenRows recovery(ScriptDir& s, int agentType) {
  return written(s, call(&PopulateAppConf::populateSystemRecoveryBkp, agentType));
}

// The backup writes operation 4 with phases 1 to 16. The system-recovery backup writes operation
// 43 with phases 1 to 13.
TEST(UnixFSBackup, EachAgentTypeWritesOneOperationWithPhasesOneToN) {
  expectShapes(shapesOfEach(&PopulateAppConf::populateUnixFSBkp, kUnixFSAgentTypes, 4, 1, 16));
  expectShapes(shapesOfEach(&PopulateAppConf::populateSystemRecoveryBkp, kUnixFSAgentTypes, 43, 1, 13));
}

TEST(UnixFSBackup, EveryAgentTypeWritesTheSameBackupRows) {
  // Every listed agent type is compared cell by cell with agent type 17.
  expectSamePhaseRows(&PopulateAppConf::populateUnixFSBkp, 17, kUnixFSAgentTypes);
}

// Phases 7 and 9 share the name "Backup" but carry different types, with the silo scan between
// them.
TEST(UnixFSBackup, TwoBackupPhasesAndASiloScanInCapitals) {
  ScriptDir s;
  const auto rows = byPhase(backup(s, 29).phases);
  EXPECT_EQ(rows.at(7).name, "Backup");
  EXPECT_EQ(rows.at(9).name, "Backup");
  EXPECT_NE(rows.at(7).type, rows.at(9).type);
  EXPECT_EQ(rows.at(8).name, "SILO DDB SCAN");
}

// Phase 15 holds 2^31, which must appear unsigned in the phase text and never as -2147483648.
TEST(UnixFSBackup, StubbingPhaseTypeOfBit31IsWrittenPositive) {
  ScriptDir s;
  EXPECT_EQ(byPhase(backup(s, 17).phases).at(15).type, 2147483648LL);
  const std::string phaseText = s.texts().second;
  EXPECT_NE(phaseText.find(", 2147483648, "), std::string::npos);
  EXPECT_EQ(phaseText.find("-2147483648"), std::string::npos);
}

// Agent type 17 is the baseline. Only 29 and 74 may differ from it, and only in the name of phase
// 9.
TEST(SystemRecoveryBackup, OnlyLinuxAndBSDNameTheUpdatePhaseSystemStateBackup) {
  ScriptDir s;
  const WrittenRows base = recovery(s, 17);
  EXPECT_EQ(byPhase(base.phases).at(9).name, "Gravik Server Update");
  for (int agentType : kUnixFSAgentTypes) {
    SCOPED_TRACE(agentType);
    const WrittenRows w = recovery(s, agentType);
    const bool renamed = agentType == 29 || agentType == 74;
    const std::set<Cell> expected = renamed ? std::set<Cell>{{9, "name"}} : std::set<Cell>{};
    EXPECT_EQ(differingCells(base.phases, w.phases), expected);
    EXPECT_EQ(byPhase(w.phases).at(9).name, renamed ? "System State Backup" : "Gravik Server Update");
  }
}

// The rows around it are restartable, so nothing of theirs may carry into it or out of it.
TEST(SystemRecoveryBackup, UpdatePhaseIsNotRestartableYetNamesItsInterruptionAndResumePhases) {
  ScriptDir s;
  // Agent type 74 is one of the renamed agent types, so this checks a phase named "System State
  // Backup".
  const auto rows = byPhase(recovery(s, 74).phases);
  const WrittenPhase& update = rows.at(9);
  expectNotRestartable(update);
  // The update phase interrupts phase 10 and resumes at phase 7. Phases 8 and 10 each restart at
  // themselves, with up to 10 restarts and preemption on. Phase 10 interrupts nothing.
  EXPECT_EQ(update.onInt, "10,");
  EXPECT_EQ(update.resume, 7);
  for (int p : {8, 10}) {
    EXPECT_EQ(rows.at(p).restartable, 1);
    EXPECT_EQ(rows.at(p).restartPhase, p);
    EXPECT_EQ(rows.at(p).maxRestarts, 10);
    EXPECT_EQ(rows.at(p).pre, 1);
  }
  EXPECT_EQ(rows.at(10).onInt, "");
}

TEST(UnixFSBackup, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  // 0, 1, 11, 40 and 75 are not in kUnixFSAgentTypes, so both builders must refuse them.
  for (AgentBuilder builder : {&PopulateAppConf::populateUnixFSBkp, &PopulateAppConf::populateSystemRecoveryBkp})
    for (int agentType : {0, 1, 11, 40, 75}) expectWritesNothing(s, call(builder, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

TEST(UnixFSBackup, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  // Both builders run with KQ_APP_LINUX_FS.
  for (AgentBuilder builder : {&PopulateAppConf::populateUnixFSBkp, &PopulateAppConf::populateSystemRecoveryBkp})
    expectStopsAtTheFirstFailedInsert(call(builder, KQ_APP_LINUX_FS));
}

}  // namespace
