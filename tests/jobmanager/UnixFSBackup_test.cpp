// The Unix file-system backup builders: the same rows for every Unix file-system agent type,
// but for the name of the system-recovery update phase.
#include <gtest/gtest.h>

#include "support/WrittenRows.h"

namespace {

using Builder = int (PopulateAppConf::*)(KQAppType);

// Eleven agent types. Both builders must accept each of them. The loops below walk this list in
// order, so its length sets the ids expected in the first test.
const int kUnixFSAgentTypes[] = {17, 18, 19, 20, 21, 29, 36, 38, 63, 64, 74};

// Calls one builder on the script generator through a member pointer and expects the success code
// 1, naming the agent type if it gets anything else. It then returns what that call wrote.
WrittenRows run(ScriptDir& s, Builder call, int agentType) {
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 1) << "agent type " << agentType;
  // The shape test below expects exactly one operation after each call into a shared ScriptDir.
  // That holds only if each take returns just the rows written since the previous take.
  return s.take();
}

WrittenRows backup(ScriptDir& s, int agentType) { return run(s, &PopulateAppConf::populateUnixFSBkp, agentType); }
WrittenRows recovery(ScriptDir& s, int agentType) {
  return run(s, &PopulateAppConf::populateSystemRecoveryBkp, agentType);
}

TEST(UnixFSBackup, EachAgentTypeWritesOneOperationWithPhasesOneToN) {
  struct Shape {
    Builder call;
    int operation;
    int phases;  // written and declared
  };
  const Shape shapes[] = {{&PopulateAppConf::populateUnixFSBkp, 4, 16},
                          {&PopulateAppConf::populateSystemRecoveryBkp, 43, 13}};
  ScriptDir s;
  // Ids keep counting across both builders in one ScriptDir. The eleven backup calls get ids 1 to
  // 11, so the first system-recovery call gets 12 and the last gets 22.
  int expectedId = 0;
  for (const Shape& shape : shapes) {
    for (int agentType : kUnixFSAgentTypes) {
      SCOPED_TRACE(std::to_string(shape.operation) + " " + std::to_string(agentType));
      const WrittenRows w = run(s, shape.call, agentType);
      ++expectedId;
      ASSERT_EQ(w.ops.size(), 1u);
      EXPECT_EQ(w.ops[0].id, expectedId);
      EXPECT_EQ(w.ops[0].agentType, agentType);
      EXPECT_EQ(w.ops[0].operation, shape.operation);
      EXPECT_EQ(w.ops[0].maxInstances, 1);
      EXPECT_EQ(w.ops[0].numPhases, shape.phases);
      // This is an ASSERT rather than an EXPECT, so the indexed loop below never reads past the
      // rows actually written.
      ASSERT_EQ(static_cast<int>(w.phases.size()), shape.phases);
      for (int i = 0; i < shape.phases; ++i) {
        EXPECT_EQ(w.phases[i].phase, i + 1);
        EXPECT_EQ(w.phases[i].opTableId, expectedId);
      }
    }
  }
}

TEST(UnixFSBackup, EveryAgentTypeWritesTheSameBackupRows) {
  ScriptDir s;
  // Agent type 17 is the reference. Comparing it with itself inside the loop must also give no
  // differing cells.
  const WrittenRows base = backup(s, 17);
  for (int agentType : kUnixFSAgentTypes) {
    SCOPED_TRACE(agentType);
    EXPECT_TRUE(differingCells(base.phases, backup(s, agentType).phases).empty());
  }
}

TEST(UnixFSBackup, TwoBackupPhasesAndASiloScanInCapitals) {
  ScriptDir s;
  // byPhase keys the rows by phase number, so at(7) is phase 7, whatever its position in the list.
  const auto rows = byPhase(backup(s, 29).phases);
  EXPECT_EQ(rows.at(7).name, "Backup");
  EXPECT_EQ(rows.at(9).name, "Backup");
  // Phases 7 and 9 share the name Backup but must carry different types.
  EXPECT_NE(rows.at(7).type, rows.at(9).type);
  EXPECT_EQ(rows.at(8).name, "SILO DDB SCAN");
}

TEST(UnixFSBackup, StubbingPhaseTypeOfBit31IsWrittenPositive) {
  ScriptDir s;
  // 2147483648 is 2^31, held as a long long. The text checks below require the script to hold that
  // unsigned value and not the wrapped negative 32-bit one.
  EXPECT_EQ(byPhase(backup(s, 17).phases).at(15).type, 2147483648LL);
  const std::string phaseText = s.texts().second;
  EXPECT_NE(phaseText.find(", 2147483648, "), std::string::npos);
  EXPECT_EQ(phaseText.find("-2147483648"), std::string::npos);
}

TEST(SystemRecoveryBackup, OnlyLinuxAndBSDNameTheUpdatePhaseSystemStateBackup) {
  ScriptDir s;
  const WrittenRows base = recovery(s, 17);
  EXPECT_EQ(byPhase(base.phases).at(9).name, "Gravik Server Update");
  for (int agentType : kUnixFSAgentTypes) {
    SCOPED_TRACE(agentType);
    const WrittenRows w = recovery(s, agentType);
    // Only 29 and 74 differ from 17, and in one cell only: the name of phase 9.
    const bool renamed = agentType == 29 || agentType == 74;
    // A Cell is a phase number paired with a column name. The empty set means every cell matches.
    const std::set<Cell> expected = renamed ? std::set<Cell>{{9, "name"}} : std::set<Cell>{};
    EXPECT_EQ(differingCells(base.phases, w.phases), expected);
    EXPECT_EQ(byPhase(w.phases).at(9).name, renamed ? "System State Backup" : "Gravik Server Update");
  }
}

// The rows around it are restartable, so nothing of theirs may carry into it or out of it.
TEST(SystemRecoveryBackup, UpdatePhaseIsNotRestartableYetNamesItsInterruptionAndResumePhases) {
  ScriptDir s;
  // Agent type 74 is one of the two types that rename phase 9.
  const auto rows = byPhase(recovery(s, 74).phases);
  const WrittenPhase& update = rows.at(9);
  EXPECT_EQ(update.restartable, 0);
  EXPECT_EQ(update.restartPhase, 0);
  EXPECT_EQ(update.maxRestarts, 0);
  EXPECT_EQ(update.restartInterval, 0);
  EXPECT_EQ(update.pre, 0);
  // Interrupting phase 9 points at phase 10, and resuming goes back to phase 7.
  EXPECT_EQ(update.onInt, "10,");
  EXPECT_EQ(update.resume, 7);
  for (int p : {8, 10}) {
    EXPECT_EQ(rows.at(p).restartable, 1);
    EXPECT_EQ(rows.at(p).restartPhase, p);
    EXPECT_EQ(rows.at(p).maxRestarts, 10);
    EXPECT_EQ(rows.at(p).pre, 1);
  }
  // Phase 10 names no interruption phase of its own.
  EXPECT_EQ(rows.at(10).onInt, "");
}

TEST(UnixFSBackup, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  const auto before = s.texts();
  for (Builder call : {&PopulateAppConf::populateUnixFSBkp, &PopulateAppConf::populateSystemRecoveryBkp}) {
    // These values lie below, between and above the agent types in the list.
    for (int agentType : {0, 1, 11, 40, 75}) {
      EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 2) << agentType;
      // The script texts must still equal the snapshot taken before any call, so a rejected agent
      // type leaves no partial row behind.
      EXPECT_EQ(s.texts(), before);
    }
  }
  // No rejected call in this test may change the global n_hjID.
  EXPECT_EQ(n_hjID, 0);
}

TEST(UnixFSBackup, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (Builder call : {&PopulateAppConf::populateUnixFSBkp, &PopulateAppConf::populateSystemRecoveryBkp}) {
    ScriptDir s;
    // The real handles are saved so each can be put back after one call has run without it.
    FILE* opScript = s.gen.m_opScript;
    FILE* phaseScript = s.gen.m_phaseScript;
    const auto before = s.texts();

    // With no operation script, the builder fails at its first row, so nothing reaches either
    // script.
    s.gen.m_opScript = nullptr;
    EXPECT_EQ((s.gen.*call)(KQ_APP_LINUX_FS), 2);
    // The handle is restored before the next step, which needs the operation script to write its
    // row.
    s.gen.m_opScript = opScript;
    EXPECT_EQ(s.texts(), before);
    EXPECT_EQ(n_hjID, 0);

    // This time the operation row is written but the first phase row fails, so take finds one
    // operation and no phases.
    s.gen.m_phaseScript = nullptr;
    EXPECT_EQ((s.gen.*call)(KQ_APP_LINUX_FS), 2);
    s.gen.m_phaseScript = phaseScript;
    const WrittenRows w = s.take();
    EXPECT_EQ(w.ops.size(), 1u);
    EXPECT_TRUE(w.phases.empty());
  }
}

}  // namespace
