#pragma once
// How an operation builder is written.
//
// A builder's rows are data: its operation rows and its phase table sit in a table file beside
// the builder, one line per row and one member per written column (phase, name, from, exec,
// restart, pre, control, onInt, resume, type, upd, total), in the order they are written, so the
// table reads cell by cell like the rows in the scripts. Agent types that differ in a few
// cells keep the shared table and add a short list of cell edits (OperationTable.h). The tables
// hold the values written, not the setter calls that produce them: writeOperation turns each
// row into setter calls that set every field, so a row never depends on what the row before it
// left in the entry.
//
// The builder itself only picks the rows for its agent type, applies its guard if it has one, and
// hands the rows to writeOperation, whose result it returns.
#include <span>

#include "jobmanager/OperationTable.h"

class PopulateAppConf;

// Writes the operation row through an OpTableEntry on the generator's operation script, then
// each phase row, in order, through one PhaseTableEntry on its phase script, with the new
// operation id as opTableId. 1 when every row was written; 2 at the first insert that fails, and
// nothing is written after it.
int writeOperation(const PopulateAppConf& gen, const OperationRow& op, std::span<const PhaseRow> phases);

// The builders whose agent types write the phases 1 to the numPhases they declare
// (numPhasesFit): as writeListedOperation, with only the table's first numPhases rows.
int writeDeclaredPhases(const PopulateAppConf& gen, const OperationTable& table, int agentType);

// The builders whose table lists their agent types: the operation row of agentType with the
// table's phase rows as its rules edit them; 2 without writing for an agent type not listed.
int writeListedOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType);
// The same for a builder that also takes the operation type: the row of agentType and operation.
int writeListedOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType, int operation);

// The builders that write for any agent type they are given (anyAgentFits): the operation row
// listed for agentType, or else the table's first operation row written under agentType, with the
// table's phase rows as the rules naming agentType edit them.
int writeAnyAgentOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType);
// The same for a builder that also takes the operation type: the row written under operation.
int writeAnyAgentOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType, int operation);

// The builders whose agent types fall into groups (groupsFit): the row of the group that lists
// agentType (and operation), written as that group's table and rules give it; 2 without writing
// when no group lists it.
int writeListedOperation(const PopulateAppConf& gen, std::span<const OperationTable> groups, int agentType);
int writeListedOperation(const PopulateAppConf& gen, std::span<const OperationTable> groups, int agentType,
                         int operation);

// The builders that take an operation type and keep their phases in one keyed table: the row of
// agentType and operation with that operation's phase rows; 2 without writing when the table
// does not list them.
int writeListedOperation(const PopulateAppConf& gen, const KeyedOperationTable& table, int agentType, int operation);
