/*
 * Runs BuilderCall objects, which are called directly, and checks what they write. Shape sets the
 * expected operation row and its phase numbers, with optional maxInstances and opName. Cell sets
 * record which columns of which phases differ between the rows of two calls. All runs in one check
 * share one ScriptDir, so ids rise by one per call.
 */
#include "support/BuilderRuns.h"

#include <gtest/gtest.h>

#include <numeric>

std::string argumentLabel(KQAppType agentType) { return "agent type " + std::to_string(agentType); }

std::string argumentLabel(KQOpType operation) { return "operation " + std::to_string(operation); }

WrittenRows written(ScriptDir& s, const BuilderCall& builder) {
  EXPECT_EQ(builder(s.gen), 1) << builder.label;
  return s.take();
}

// For example, (2, 4) gives {2, 3, 4}; a last below first gives an empty vector instead of a
// negative size.
std::vector<int> phaseNumbers(int first, int last) {
  std::vector<int> phases(last < first ? 0 : last - first + 1);
  std::iota(phases.begin(), phases.end(), first);
  return phases;
}

// Each agent type expects phases 1 to numPhases; the fields are given in Shape's own order, with
// maxInstances last.
std::vector<Shape> shapesOfEach(AgentBuilder builder, std::span<const int> agentTypes, int operation, int maxInstances,
                                int numPhases) {
  std::vector<Shape> shapes;
  for (int agentType : agentTypes)
    shapes.push_back(
        {call(builder, agentType), agentType, operation, numPhases, phaseNumbers(1, numPhases), maxInstances});
  return shapes;
}

void expectShapes(std::span<const Shape> shapes) {
  ScriptDir s;
  int expectedId = 0;
  for (const Shape& shape : shapes) {
    ++expectedId;
    SCOPED_TRACE("call " + std::to_string(expectedId) + " (" + shape.builder.label + ")");
    const WrittenRows w = written(s, shape.builder);
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].id, expectedId);
    EXPECT_EQ(w.ops[0].agentType, shape.agentType);
    EXPECT_EQ(w.ops[0].operation, shape.operation);
    EXPECT_EQ(w.ops[0].numPhases, shape.numPhases);
    // Fields left unset in the Shape are not checked.
    if (shape.maxInstances) {
      EXPECT_EQ(w.ops[0].maxInstances, *shape.maxInstances);
    }
    if (shape.opName) {
      EXPECT_EQ(w.ops[0].opName, *shape.opName);
    }
    std::vector<int> phases;
    for (const WrittenPhase& p : w.phases) {
      phases.push_back(p.phase);
      EXPECT_EQ(p.opTableId, expectedId);
    }
    EXPECT_EQ(phases, shape.phases);
  }
}

// One cell per phase in the given column.
std::set<Cell> cellsOf(const char* column, const std::vector<int>& phases) {
  std::set<Cell> cells;
  for (int phase : phases) cells.insert({phase, column});
  return cells;
}

// The union of the sets, with duplicate cells counted once.
std::set<Cell> join(std::initializer_list<std::set<Cell>> sets) {
  std::set<Cell> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

// The base agent type runs first; each case then runs on the same ScriptDir, and only the phase
// rows are compared, cell by cell, with the base.
void expectDifferingCells(AgentBuilder builder, int base, std::span<const Differs> cases) {
  ScriptDir s;
  const WrittenRows rows = written(s, call(builder, base));
  for (const Differs& c : cases) {
    SCOPED_TRACE("agent type " + std::to_string(c.agentType));
    EXPECT_EQ(differingCells(rows.phases, written(s, call(builder, c.agentType)).phases), c.cells);
  }
}

// An empty cell set means every phase row matches the base.
void expectSamePhaseRows(AgentBuilder builder, int base, std::span<const int> agentTypes) {
  std::vector<Differs> cases;
  for (int agentType : agentTypes) cases.push_back({agentType, {}});
  expectDifferingCells(builder, base, cases);
}

// Gives every agent type in a group that group's expected cells.
std::vector<Differs> casesOf(std::span<const DifferAlike> groups) {
  std::vector<Differs> cases;
  for (const DifferAlike& g : groups)
    for (int agentType : g.agentTypes) cases.push_back({agentType, g.cells});
  return cases;
}

// Every field of the operation row except id and agentType must match the own agent type's row,
// and no phase cell may differ.
void expectSameRowsForAnyAgentType(AgentBuilder builder, int own, std::span<const int> others) {
  ScriptDir s;
  const WrittenRows base = written(s, call(builder, own));
  ASSERT_EQ(base.ops.size(), 1u);
  for (int agentType : others) {
    SCOPED_TRACE("agent type " + std::to_string(agentType));
    const WrittenRows w = written(s, call(builder, agentType));
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].agentType, agentType);
    EXPECT_EQ(w.ops[0].operation, base.ops[0].operation);
    EXPECT_EQ(w.ops[0].opName, base.ops[0].opName);
    EXPECT_EQ(w.ops[0].maxInstances, base.ops[0].maxInstances);
    EXPECT_EQ(w.ops[0].numPhases, base.ops[0].numPhases);
    EXPECT_TRUE(differingCells(base.phases, w.phases).empty());
  }
}

void expectSameRowsAgain(const BuilderCall& builder) {
  ScriptDir s;
  const WrittenRows first = written(s, builder);
  const WrittenRows second = written(s, builder);
  ASSERT_EQ(first.ops.size(), 1u);
  ASSERT_EQ(second.ops.size(), 1u);
  // A repeat call takes the next id but otherwise writes the same rows.
  EXPECT_EQ(second.ops[0].id, first.ops[0].id + 1);
  EXPECT_EQ(second.ops[0].opName, first.ops[0].opName);
  EXPECT_TRUE(differingCells(first.phases, second.phases).empty());
}

void expectNotRestartable(const WrittenPhase& row) {
  EXPECT_EQ(row.restartable, 0) << "phase " << row.phase;
  EXPECT_EQ(row.restartPhase, 0) << "phase " << row.phase;
  EXPECT_EQ(row.maxRestarts, 0) << "phase " << row.phase;
  EXPECT_EQ(row.restartInterval, 0) << "phase " << row.phase;
  EXPECT_EQ(row.pre, 0) << "phase " << row.phase;
}

// The expected result is passed in, so a builder that fails with a code other than 2 can also be
// checked.
void expectWritesNothing(ScriptDir& s, const BuilderCall& builder, int result) {
  const auto before = s.texts();
  const int idBefore = n_hjID;
  EXPECT_EQ(builder(s.gen), result) << builder.label;
  EXPECT_EQ(s.texts(), before) << builder.label;
  EXPECT_EQ(n_hjID, idBefore) << builder.label;
}

void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder) {
  SCOPED_TRACE(builder.label);
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;
  const auto before = s.texts();

  s.gen.m_opScript = nullptr;
  EXPECT_EQ(builder(s.gen), 2);
  s.gen.m_opScript = opScript;
  EXPECT_EQ(s.texts(), before);
  // The failed operation insert must not have taken an id from the fresh ScriptDir.
  EXPECT_EQ(n_hjID, 0);

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(builder(s.gen), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
}
