#pragma once
// Shared checks of the operation-builder tests: a builder call of any signature, its arguments
// bound, is run against the scripts of a ScriptDir and judged by the rows it wrote.
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "support/WrittenRows.h"

struct BuilderCall {
  std::string label;  // the arguments, for failure messages
  std::function<int(PopulateAppConf&)> run;

  int operator()(PopulateAppConf& gen) const { return run(gen); }
};

std::string argumentLabel(KQAppType agentType);  // "agent type 8"
std::string argumentLabel(KQOpType operation);   // "operation 29"

// builder(args...), each argument converted to the type of its parameter, so that tables of
// cases can give them as numbers.
template <typename... Params, typename... Args>
  requires(sizeof...(Params) == sizeof...(Args))
BuilderCall call(int (PopulateAppConf::*builder)(Params...), Args... args) {
  std::string label;
  ((label += (label.empty() ? "" : ", ") + argumentLabel(static_cast<Params>(args))), ...);
  return {label, [=](PopulateAppConf& gen) { return (gen.*builder)(static_cast<Params>(args)...); }};
}

using AgentBuilder = int (PopulateAppConf::*)(KQAppType);

// The rows a call added; the call must return 1.
WrittenRows written(ScriptDir& s, const BuilderCall& builder);

// What one call writes: one operation row of this agent type, operation and declared numPhases,
// then phase rows with these numbers in this order. maxInstances and opName are checked where
// given.
struct Shape {
  BuilderCall builder;
  int agentType;
  int operation;
  int numPhases;
  std::vector<int> phases;
  std::optional<int> maxInstances = std::nullopt;
  std::optional<std::string> opName = std::nullopt;
};

// first, first + 1, ..., last.
std::vector<int> phaseNumbers(int first, int last);

// The builder called with each agent type in turn, each call writing one operation with phases 1
// to numPhases.
std::vector<Shape> shapesOfEach(AgentBuilder builder, std::span<const int> agentTypes, int operation, int maxInstances,
                                int numPhases);

// Runs the shapes in order on one pair of scripts: each call writes its shape, its operation row
// takes the next id, and its phase rows carry that id.
void expectShapes(std::span<const Shape> shapes);

// The cells of one column in these phases ("row" for phases only one side has).
std::set<Cell> cellsOf(const char* column, const std::vector<int>& phases);
// All the cells of the sets.
std::set<Cell> join(std::initializer_list<std::set<Cell>> sets);

// For a builder that takes an agent type: the phase rows of each case's agent type differ from
// those of `base` in exactly the cells the case names.
struct Differs {
  int agentType;
  std::set<Cell> cells;
};
void expectDifferingCells(AgentBuilder builder, int base, std::span<const Differs> cases);
// The same with no cell differing for any of the agent types.
void expectSamePhaseRows(AgentBuilder builder, int base, std::span<const int> agentTypes);

// Agent types whose rows all differ from the base's in the same cells, and the cases they make.
struct DifferAlike {
  std::vector<int> agentTypes;
  std::set<Cell> cells;
};
std::vector<Differs> casesOf(std::span<const DifferAlike> groups);

// For a builder that writes for any agent type it is given: each of `others` gets the rows of
// `own` under its own number, with the same operation, name, maxInstances, numPhases and phase
// rows.
void expectSameRowsForAnyAgentType(AgentBuilder builder, int own, std::span<const int> others);

// Called twice, the call writes the same rows again under the next id.
void expectSameRowsAgain(const BuilderCall& builder);

// A phase that is neither restartable nor pre-emptable: the four restart fields and pre are 0.
void expectNotRestartable(const WrittenPhase& row);

// The call returns `result` and changes neither script nor n_hjID.
void expectWritesNothing(ScriptDir& s, const BuilderCall& builder, int result);

// On fresh scripts: without an operation script the call returns 2 and writes nothing; without a
// phase script it returns 2 after writing its operation row, and no phase row.
void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder);
