#pragma once
// Builder calls with their arguments bound, so that tests can run builders of any signature
// the same way.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/WrittenRows.h"

struct BuilderCall {
  std::string label;  // names the call in failure messages
  std::function<int(PopulateAppConf&)> call;
};

using PlainBuilder = int (PopulateAppConf::*)();
using AgentBuilder = int (PopulateAppConf::*)(KQAppType);
using OperationBuilder = int (PopulateAppConf::*)(KQOpType);

BuilderCall builderCall(const std::string& label, PlainBuilder builder);
// Labelled "label(argument)".
BuilderCall builderCall(const std::string& label, AgentBuilder builder, int agentType);
BuilderCall builderCall(const std::string& label, OperationBuilder builder, int operation);

// Runs the call, expecting 1, and returns the rows it wrote.
WrittenRows runBuilder(ScriptDir& s, const BuilderCall& builder);

// The one operation row and its phase rows that a call writes.
struct OperationShape {
  int agentType;
  int operation;
  int maxInstances;
  int numPhases;            // as declared
  std::vector<int> phases;  // the phase numbers written, in order
};

// first, first + 1, ..., last.
std::vector<int> phaseNumbers(int first, int last);

struct ShapedCall {
  BuilderCall builder;
  OperationShape shape;
};

// Runs the calls in order on one pair of fresh scripts: each writes one operation row, with the
// next id and its shape, and phase rows carrying that id.
void expectShapesInOrder(std::span<const ShapedCall> calls);

// The call returns 2 and leaves both scripts and n_hjID as they were.
void expectWritesNothing(ScriptDir& s, const BuilderCall& builder);

// On fresh scripts: without an operation script the call returns 2 and writes nothing; without a
// phase script it returns 2 after the operation row, with no phase row.
void expectStopsAtTheFirstFailedInsert(const BuilderCall& builder);
