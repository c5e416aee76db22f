#include "support/BuilderRuns.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

BuilderCall call(int (PopulateAppConf::*builder)(KQAppType), int agentType) {
  return [=](PopulateAppConf& gen) { return (gen.*builder)(static_cast<KQAppType>(agentType)); };
}

BuilderCall call(int (PopulateAppConf::*builder)(KQAppType, KQOpType), int agentType, int operation) {
  return [=](PopulateAppConf& gen) {
    return (gen.*builder)(static_cast<KQAppType>(agentType), static_cast<KQOpType>(operation));
  };
}

BuilderCall call(int (PopulateAppConf::*builder)()) {
  return [=](PopulateAppConf& gen) { return (gen.*builder)(); };
}

WrittenRows written(ScriptDir& s, const BuilderCall& builder) {
  EXPECT_EQ(builder(s.gen), 1);
  return s.take();
}

std::vector<int> phasesOneTo(int last) {
  std::vector<int> phases(last);
  std::iota(phases.begin(), phases.end(), 1);
  return phases;
}

void expectShapes(std::span<const Shape> shapes) {
  ScriptDir s;
  int expectedId = 0;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE("agent type " + std::to_string(shape.agentType) + ", operation " + std::to_string(shape.operation));
    const WrittenRows w = written(s, shape.builder);
    ++expectedId;
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].id, expectedId);
    EXPECT_EQ(w.ops[0].agentType, shape.agentType);
    EXPECT_EQ(w.ops[0].operation, shape.operation);
    EXPECT_EQ(w.ops[0].numPhases, shape.numPhases);
    std::vector<int> phases;
    for (const WrittenPhase& p : w.phases) {
      phases.push_back(p.phase);
      EXPECT_EQ(p.opTableId, expectedId);
    }
    EXPECT_EQ(phases, shape.phases);
  }
}

void expectDifferingCells(int (PopulateAppConf::*builder)(KQAppType), int base, std::span<const Differs> cases) {
  ScriptDir s;
  const WrittenRows rows = written(s, call(builder, base));
  for (const Differs& c : cases) {
    SCOPED_TRACE("agent type " + std::to_string(c.agentType));
    EXPECT_EQ(differingCells(rows.phases, written(s, call(builder, c.agentType)).phases), c.cells);
  }
}

void expectWritesNothing(ScriptDir& s, const BuilderCall& builder, int result) {
  const auto before = s.texts();
  const int idBefore = n_hjID;
  EXPECT_EQ(builder(s.gen), result);
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, idBefore);
}

void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder) {
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;
  const auto before = s.texts();

  s.gen.m_opScript = nullptr;
  EXPECT_EQ(builder(s.gen), 2);
  s.gen.m_opScript = opScript;
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, 0);

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(builder(s.gen), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
}
