// The writers the builders share: table rows become setter calls and inserts on one
// OpTableEntry and one PhaseTableEntry.
#include "jobmanager/OperationWriter.h"

#include <vector>

#include "jobmanager/TableEntries.h"
#include "jobmanager/populateappconf.h"

namespace {

// Chooses the setOnInterruptionPhase overload by count and passes the first one, two or three
// entries of phases; any other count calls no setter at all.
void setInterruptions(PhaseTableEntry& entry, const Interruptions& onInt) {
  const auto& p = onInt.phases;
  switch (onInt.count) {
    case 1: entry.setOnInterruptionPhase(p[0]); break;
    case 2: entry.setOnInterruptionPhase(p[0], p[1]); break;
    case 3: entry.setOnInterruptionPhase(p[0], p[1], p[2]); break;
    default: break;  // insert left it empty after the row before
  }
}

// Writes one row into the shared entry through a fixed order of setters. Restart limits,
// preemption, resume phase, type and update timeout are set on every row, while the control
// mechanism and total running time are set only for non-default cells.
void setPhase(PhaseTableEntry& entry, int opTableId, const PhaseRow& row) {
  entry.setPhaseInfo(opTableId, row.phase, row.name);
  entry.setStartInfo(static_cast<KQStatusFrom>(row.from), row.exec);
  // Only a restartable value of exactly 1 calls setRestartInfo, whose second argument is the row's
  // preemptable flag; any other value calls setRestartFalse.
  if (row.restart.restartable == 1)
    entry.setRestartInfo(row.restart.phase, row.pre == 1);
  else
    entry.setRestartFalse();
  // Written after either branch, so a row that is not restartable still stores its own maxRestarts
  // and interval.
  entry.setMaxRestarts(row.restart.maxRestarts);
  entry.setRestartInterval(row.restart.interval);
  entry.setPreemptable(row.pre == 1);
  // No setter turns a control mechanism off: 0/0 is the fresh entry's value, and the tables
  // never follow a 1/... row with 0/0 (writableInOrder).
  if (row.control.mechanism == 1) entry.setControlProcMechanism(static_cast<unsigned int>(row.control.cleanupTimeout));
  setInterruptions(entry, row.onInt);
  entry.setOnInterruptionResumePhase(row.resume);
  entry.setPhaseType(row.type);
  entry.setUpdateTimeout(row.upd);
  if (row.total != PhaseTableEntry::kDefaultTotalRunningTime) entry.setTotalRunningTime(row.total);
}

}  // namespace

// A failed operation insert returns its own result unchanged, while a phase insert is tested for
// zero and turned into 2. With three phase rows whose second insert fails, the first phase stays
// written, the third is never set, and the result is 2.
int writeOperation(const PopulateAppConf& gen, const OperationRow& op, std::span<const PhaseRow> phases) {
  OpTableEntry opEntry(gen.m_opScript, gen.m_logMgr);
  // One phase entry serves every row, so each row's setters overwrite the previous row's values
  // before its insert.
  PhaseTableEntry phaseEntry(gen.m_phaseScript, gen.m_logMgr);

  opEntry.setOpInfo(static_cast<KQAppType>(op.agentType), static_cast<KQOpType>(op.operation), op.opName,
                    op.maxInstances, op.numPhases);
  if (const int result = opEntry.insert(); result != 1) return result;
  // Read only after the operation insert returned 1; every phase row of this call carries this
  // same id.
  const int opTableId = n_hjID;

  for (const PhaseRow& row : phases) {
    setPhase(phaseEntry, opTableId, row);
    if (!phaseEntry.insert()) return 2;
  }
  return 1;
}

// With numPhases 3 and five phase rows, rows four and five are erased from the local vector before
// writing. The table itself is left as it was, and an unlisted agent type returns 2 before any
// rows are fetched.
int writeDeclaredPhases(const PopulateAppConf& gen, const OperationTable& table, int agentType) {
  const OperationRow* op = findOperation(table.operations, agentType);
  if (op == nullptr) return 2;
  std::vector<PhaseRow> rows = phasesFor(table, agentType);
  rows.erase(rows.begin() + op->numPhases, rows.end());
  return writeOperation(gen, *op, rows);
}

int writeListedOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType) {
  const OperationRow* op = findOperation(table.operations, agentType);
  if (op == nullptr) return 2;
  return writeOperation(gen, *op, phasesFor(table, agentType));
}

int writeListedOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType, int operation) {
  const OperationRow* op = findOperation(table.operations, agentType, operation);
  if (op == nullptr) return 2;
  return writeOperation(gen, *op, phasesFor(table, agentType));
}

namespace {

// The row listed for the agent type, or else the table's first.
const OperationRow& anyAgentRow(const OperationTable& table, int agentType) {
  const OperationRow* listed = findOperation(table.operations, agentType);
  return listed != nullptr ? *listed : table.operations.front();
}

}  // namespace

int writeAnyAgentOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType) {
  // Passes the chosen row's own operation, so the row is written under its operation type.
  return writeAnyAgentOperation(gen, table, agentType, anyAgentRow(table, agentType).operation);
}

int writeAnyAgentOperation(const PopulateAppConf& gen, const OperationTable& table, int agentType, int operation) {
  // A copy, so replacing agentType and operation leaves the table as it was. For example, agent
  // type 7 missing from a table whose first row has operation 5 writes that row's other cells
  // under agent type 7 and operation 5.
  OperationRow op = anyAgentRow(table, agentType);
  op.agentType = agentType;
  op.operation = operation;
  return writeOperation(gen, op, phasesFor(table, agentType));
}

// Groups are tried in span order and the first that lists agentType is written. The inner call
// finds the row again within that group, and an empty span returns 2.
int writeListedOperation(const PopulateAppConf& gen, std::span<const OperationTable> groups, int agentType) {
  for (const OperationTable& group : groups)
    if (findOperation(group.operations, agentType) != nullptr) return writeListedOperation(gen, group, agentType);
  return 2;
}

int writeListedOperation(const PopulateAppConf& gen, std::span<const OperationTable> groups, int agentType,
                         int operation) {
  for (const OperationTable& group : groups)
    if (findOperation(group.operations, agentType, operation) != nullptr)
      return writeListedOperation(gen, group, agentType, operation);
  return 2;
}

int writeListedOperation(const PopulateAppConf& gen, const KeyedOperationTable& table, int agentType, int operation) {
  const OperationRow* op = findOperation(table.operations, agentType, operation);
  if (op == nullptr) return 2;
  // Phase rows come from phasesOf, keyed by operation, not from phasesFor by agent type.
  return writeOperation(gen, *op, phasesOf(table, operation));
}
