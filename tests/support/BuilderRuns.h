#pragma once
// Shared checks of the operation-builder tests: a builder call is run against the scripts of a
// ScriptDir and judged by the rows it wrote.
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "support/WrittenRows.h"

using BuilderCall = std::function<int(PopulateAppConf&)>;

BuilderCall call(int (PopulateAppConf::*builder)(KQAppType), int agentType);
BuilderCall call(int (PopulateAppConf::*builder)(KQAppType, KQOpType), int agentType, int operation);
BuilderCall call(int (PopulateAppConf::*builder)());

// The rows a call added; the call must return 1.
WrittenRows written(ScriptDir& s, const BuilderCall& builder);

// What one call writes: one operation row of this agent type, operation and declared numPhases,
// then phase rows with these numbers in this order.
struct Shape {
  BuilderCall builder;
  int agentType;
  int operation;
  int numPhases;
  std::vector<int> phases;
};

std::vector<int> phasesOneTo(int last);

// Runs the shapes in order on one pair of scripts: each call writes its shape, its operation row
// takes the next id, and its phase rows carry that id.
void expectShapes(std::span<const Shape> shapes);

// For a builder that takes an agent type: the phase rows of each case's agent type differ from
// those of `base` in exactly the cells the case names.
struct Differs {
  int agentType;
  std::set<Cell> cells;
};
void expectDifferingCells(int (PopulateAppConf::*builder)(KQAppType), int base, std::span<const Differs> cases);

// The call returns `result` and changes neither script nor n_hjID.
void expectWritesNothing(ScriptDir& s, const BuilderCall& builder, int result);

// Without an operation script the call returns 2 and writes nothing; without a phase script it
// returns 2 after writing its operation row, and no phase row.
void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder);
