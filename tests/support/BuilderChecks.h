#pragma once
// Checks that the operation-builder tests share: the shape of each operation written, the agent
// types a builder has no rows for, a phase that never restarts, and a builder's stop at its
// first failed insert.
#include <initializer_list>
#include <span>

#include "support/WrittenRows.h"

using Builder = int (PopulateAppConf::*)(KQAppType);

// Calls the builder, expects 1, and returns the rows it wrote.
WrittenRows runBuilder(ScriptDir& s, Builder call, int agentType);

struct OperationShape {
  int operation;
  int maxInstances;
  int numPhases;  // declared
  int phasesWritten;
};

// Calls the builder for each agent type in turn on fresh scripts: each call writes one operation
// row of that agent type and shape, with the next id, followed by its phase rows 1 to
// phasesWritten.
void expectOneOperationEach(Builder call, std::span<const int> agentTypes, const OperationShape& shape);

// For each agent type: 2, with both scripts and n_hjID unchanged.
void expectWritesNothingAndReturns2(Builder call, std::initializer_list<int> agentTypes);

// A phase that is neither restartable nor pre-emptable: the four restart fields and pre are 0.
void expectNotRestartable(const WrittenPhase& row);

// Without the operation script: 2 and nothing written. Without the phase script: 2 after the
// operation row, and no phase row.
void expectStopsAtFirstFailedInsert(Builder call, int agentType);
