// Finding a builder's operation row, and a copy of its phase table with the cell edits of its
// rules applied.
#include "jobmanager/OperationTable.h"

// Scans in table order and returns the first row for the agent type, so a later row with the same
// type is never found. An empty span or an unlisted type gives nullptr.
const OperationRow* findOperation(std::span<const OperationRow> operations, int agentType) {
  for (const OperationRow& op : operations)
    if (op.agentType == agentType) return &op;
  return nullptr;
}

const OperationRow* findOperation(std::span<const OperationRow> operations, int agentType, int operation) {
  for (const OperationRow& op : operations)
    if (op.agentType == agentType && op.operation == operation) return &op;
  return nullptr;
}

// Edits apply in list order to every row with the edit's phase, so a later edit of the same cell
// wins. An edit whose phase no row has changes nothing, and name and exec take the pointer, not a
// copy of the text.
void applyEdits(std::vector<PhaseRow>& rows, std::span<const CellEdit> edits) {
  for (const CellEdit& e : edits) {
    for (PhaseRow& row : rows) {
      if (row.phase != e.phase) continue;
      switch (e.column) {
        case Column::name: row.name = e.text; break;
        case Column::from: row.from = static_cast<int>(e.number); break;
        case Column::exec: row.exec = e.text; break;
        case Column::restart: row.restart = e.restart; break;
        case Column::pre: row.pre = static_cast<int>(e.number); break;
        case Column::control: row.control = e.control; break;
        case Column::onInt: row.onInt = e.onInt; break;
        case Column::resume: row.resume = static_cast<int>(e.number); break;
        case Column::type: row.type = e.number; break;
        case Column::upd: row.upd = static_cast<int>(e.number); break;
        case Column::total: row.total = static_cast<int>(e.number); break;
      }
    }
  }
}

// Rules apply in table order, so if agent type 7 is in two rules that both rename phase 2, the
// second rule's name is the one returned.
std::vector<PhaseRow> phasesFor(const OperationTable& table, int agentType) {
  std::vector<PhaseRow> rows(table.phases.begin(), table.phases.end());
  for (const AgentRule& rule : table.rules)
    if (contains(rule.agents.items(), agentType)) applyEdits(rows, rule.edits.items());
  return rows;
}

// Keeps the table's order; an operation with no keyed rows gives an empty vector.
std::vector<PhaseRow> phasesOf(const KeyedOperationTable& table, int operation) {
  std::vector<PhaseRow> rows;
  for (const KeyedPhaseRow& keyed : table.phases)
    if (keyed.operation == operation) rows.push_back(keyed.row);
  return rows;
}
