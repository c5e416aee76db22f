/*
 * The same builder checks for the one signature that takes a KQAppType. Each agent type runs on a
 * shared ScriptDir, so ids rise by one per call, and phase rows are numbered from 1. The failure
 * checks expect 2 from the builder and an n_hjID still at 0 on a fresh ScriptDir.
 */
#include "support/BuilderChecks.h"

#include <gtest/gtest.h>

#include <string>

WrittenRows runBuilder(ScriptDir& s, Builder call, int agentType) {
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 1) << "agent type " << agentType;
  return s.take();
}

// The operation type, instance limit and declared phase count are the same for every agent type;
// only the agentType column follows the argument.
void expectOneOperationEach(Builder call, std::span<const int> agentTypes, const OperationShape& shape) {
  ScriptDir s;
  int id = 0;
  for (int agentType : agentTypes) {
    SCOPED_TRACE("agent type " + std::to_string(agentType));
    const WrittenRows w = runBuilder(s, call, agentType);
    ++id;
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].id, id);
    EXPECT_EQ(w.ops[0].agentType, agentType);
    EXPECT_EQ(w.ops[0].operation, shape.operation);
    EXPECT_EQ(w.ops[0].maxInstances, shape.maxInstances);
    EXPECT_EQ(w.ops[0].numPhases, shape.numPhases);
    ASSERT_EQ(static_cast<int>(w.phases.size()), shape.phasesWritten);
    // phasesWritten may differ from the declared numPhases; only that many rows, numbered from 1,
    // are checked.
    for (int i = 0; i < shape.phasesWritten; ++i) {
      EXPECT_EQ(w.phases[i].phase, i + 1);
      EXPECT_EQ(w.phases[i].opTableId, id);
    }
  }
}

void expectNotRestartable(const WrittenPhase& row) {
  EXPECT_EQ(row.restartable, 0) << "phase " << row.phase;
  EXPECT_EQ(row.restartPhase, 0) << "phase " << row.phase;
  EXPECT_EQ(row.maxRestarts, 0) << "phase " << row.phase;
  EXPECT_EQ(row.restartInterval, 0) << "phase " << row.phase;
  EXPECT_EQ(row.pre, 0) << "phase " << row.phase;
}

void expectWritesNothingAndReturns2(Builder call, std::initializer_list<int> agentTypes) {
  ScriptDir s;
  const auto before = s.texts();
  for (int agentType : agentTypes) {
    EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 2) << "agent type " << agentType;
    EXPECT_EQ(s.texts(), before);
  }
  // A fresh ScriptDir starts n_hjID at 0, so 0 here means that none of the calls took an id.
  EXPECT_EQ(n_hjID, 0);
}

void expectStopsAtFirstFailedInsert(Builder call, int agentType) {
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;
  const auto before = s.texts();

  // With the operation insert failing, the builder must return before it writes anything or takes
  // an id.
  s.gen.m_opScript = nullptr;
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 2);
  s.gen.m_opScript = opScript;
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, 0);

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
}
