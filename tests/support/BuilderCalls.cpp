/*
 * Wraps PopulateAppConf builder member functions and their bound arguments in BuilderCall, then
 * runs them on a ScriptDir to check the rows they write. The builders return 1 on success and 2 on
 * failure. On one ScriptDir the operation ids go 1, 2, 3 and so on, and n_hjID is the counter
 * checked for being left unchanged.
 */
#include "support/BuilderCalls.h"

#include <gtest/gtest.h>

BuilderCall builderCall(const std::string& label, PlainBuilder builder) {
  // The lambda captures the member pointer by value, so the BuilderCall can be stored and run
  // later.
  return {label, [builder](PopulateAppConf& g) { return (g.*builder)(); }};
}

BuilderCall builderCall(const std::string& label, AgentBuilder builder, int agentType) {
  // Labels the call with its argument, for example "label(3)", so failures show which agent type
  // failed.
  return {label + "(" + std::to_string(agentType) + ")",
          [builder, agentType](PopulateAppConf& g) { return (g.*builder)(static_cast<KQAppType>(agentType)); }};
}

BuilderCall builderCall(const std::string& label, OperationBuilder builder, int operation) {
  return {label + "(" + std::to_string(operation) + ")",
          [builder, operation](PopulateAppConf& g) { return (g.*builder)(static_cast<KQOpType>(operation)); }};
}

// Takes the rows the call just wrote, so the next run starts from an empty take.
WrittenRows runBuilder(ScriptDir& s, const BuilderCall& builder) {
  EXPECT_EQ(builder.call(s.gen), 1) << builder.label;
  return s.take();
}

// Returns an empty vector when last is less than first.
std::vector<int> phaseNumbers(int first, int last) {
  std::vector<int> phases;
  for (int p = first; p <= last; ++p) phases.push_back(p);
  return phases;
}

// All calls share one ScriptDir, so the n-th call must write id n, and each of its phase rows must
// carry that id.
void expectShapesInOrder(std::span<const ShapedCall> calls) {
  ScriptDir s;
  int expectedId = 0;
  for (const ShapedCall& c : calls) {
    SCOPED_TRACE(c.builder.label);
    const WrittenRows w = runBuilder(s, c.builder);
    ++expectedId;
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].id, expectedId);
    EXPECT_EQ(w.ops[0].agentType, c.shape.agentType);
    EXPECT_EQ(w.ops[0].operation, c.shape.operation);
    EXPECT_EQ(w.ops[0].maxInstances, c.shape.maxInstances);
    EXPECT_EQ(w.ops[0].numPhases, c.shape.numPhases);
    std::vector<int> phases;
    for (const WrittenPhase& p : w.phases) {
      phases.push_back(p.phase);
      EXPECT_EQ(p.opTableId, expectedId);
    }
    EXPECT_EQ(phases, c.shape.phases);
  }
}

void expectWritesNothing(ScriptDir& s, const BuilderCall& builder) {
  const auto before = s.texts();
  // Keeps n_hjID as well, because a failed call must not use up an id.
  const int idBefore = n_hjID;
  EXPECT_EQ(builder.call(s.gen), 2) << builder.label;
  EXPECT_EQ(s.texts(), before) << builder.label;
  EXPECT_EQ(n_hjID, idBefore) << builder.label;
}

// The operation script is nulled first, then restored; the phase script is nulled next, so the
// same call writes its operation row and then stops.
void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder) {
  SCOPED_TRACE(builder.label);
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;

  s.gen.m_opScript = nullptr;
  expectWritesNothing(s, builder);
  s.gen.m_opScript = opScript;

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(builder.call(s.gen), 2);
  // The phase script is restored before take so that both scripts are read back.
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
}
