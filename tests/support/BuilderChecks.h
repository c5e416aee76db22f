#pragma once
// Checks that every operation builder's tests make: a call that writes one operation, a call that
// must write nothing, and a call whose inserts fail.
#include "support/WrittenRows.h"

using Builder = int (PopulateAppConf::*)(KQAppType);

// Calls the builder, expects 1 and returns the rows it wrote.
WrittenRows runBuilder(ScriptDir& s, Builder call, int agentType);

struct OperationShape {
  int id;
  int agentType;
  int operation;
  int maxInstances;
  int numPhases;    // declared
  int rowsWritten;  // phase rows
};

// w holds one operation row of that shape followed by its phase rows, numbered 1 to rowsWritten,
// each carrying the operation's id.
void expectOneOperation(const WrittenRows& w, const OperationShape& shape);

// The call returns result and leaves both scripts and the operation id as they were.
void expectWritesNothing(ScriptDir& s, Builder call, int agentType, int result);

// Without the operation script the call returns 2 and writes nothing; without the phase script
// it returns 2 after writing its first operation row, which is of the given operation, and
// nothing more.
void expectStopsAtFirstFailedInsert(Builder call, int agentType, int operation);
