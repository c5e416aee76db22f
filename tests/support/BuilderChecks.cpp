#include "support/BuilderChecks.h"

#include <gtest/gtest.h>

WrittenRows runBuilder(ScriptDir& s, Builder call, int agentType) {
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 1) << "agent type " << agentType;
  return s.take();
}

void expectOneOperation(const WrittenRows& w, const OperationShape& shape) {
  ASSERT_EQ(w.ops.size(), 1u);
  EXPECT_EQ(w.ops[0].id, shape.id);
  EXPECT_EQ(w.ops[0].agentType, shape.agentType);
  EXPECT_EQ(w.ops[0].operation, shape.operation);
  EXPECT_EQ(w.ops[0].maxInstances, shape.maxInstances);
  EXPECT_EQ(w.ops[0].numPhases, shape.numPhases);
  ASSERT_EQ(static_cast<int>(w.phases.size()), shape.rowsWritten);
  for (int i = 0; i < shape.rowsWritten; ++i) {
    EXPECT_EQ(w.phases[i].phase, i + 1);
    EXPECT_EQ(w.phases[i].opTableId, shape.id);
  }
}

void expectWritesNothing(ScriptDir& s, Builder call, int agentType, int result) {
  SCOPED_TRACE("agent type " + std::to_string(agentType));
  const auto before = s.texts();
  const int idBefore = n_hjID;
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), result);
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, idBefore);
}

void expectStopsAtFirstFailedInsert(Builder call, int agentType, int operation) {
  SCOPED_TRACE("agent type " + std::to_string(agentType));
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;

  s.gen.m_opScript = nullptr;
  expectWritesNothing(s, call, agentType, 2);
  s.gen.m_opScript = opScript;

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ((s.gen.*call)(static_cast<KQAppType>(agentType)), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  ASSERT_EQ(w.ops.size(), 1u);
  EXPECT_EQ(w.ops[0].operation, operation);
  EXPECT_TRUE(w.phases.empty());
  EXPECT_EQ(n_hjID, 1);
}
