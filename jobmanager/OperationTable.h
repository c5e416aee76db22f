#pragma once
// The vocabulary in which the operation builders keep their rows as data: an operation row, its
// phase rows with one member per written column, and per-agent-type cell edits. Every value is
// the value written. The cell types accept only values that the PhaseTableEntry setters can
// produce, so a table that could not be written fails to compile.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// restartable/restartPhase/maxRestarts/restartInterval. No setter leaves restartPhase set on a
// row that is not restartable.
struct Restart {
  int restartable;
  int phase;
  int maxRestarts;
  int interval;
  consteval Restart(int restartableIn, int phaseIn, int maxRestartsIn, int intervalIn)
      : restartable(restartableIn), phase(phaseIn), maxRestarts(maxRestartsIn), interval(intervalIn) {
    if (restartable != 0 && restartable != 1) throw "restartable is 0 or 1";
    if (restartable == 0 && phase != 0) throw "a row that is not restartable has restart phase 0";
  }
};

// controlMechanism/cleanupTimeout: 1/timeout, or 0/0 before any phase of the operation set one.
struct Control {
  int mechanism;
  int cleanupTimeout;
  consteval Control(int mechanismIn, int cleanupTimeoutIn) : mechanism(mechanismIn), cleanupTimeout(cleanupTimeoutIn) {
    if (mechanism == 1 ? cleanupTimeout < 0 : (mechanism != 0 || cleanupTimeout != 0))
      throw "control is 1/timeout or 0/0";
  }
};

// OnPhaseInterruption as written ("", "5,", "6,12,", "3,6,5,"): up to three phase numbers, each
// followed by a comma, as the three setter overloads write them.
struct Interruptions {
  int count = 0;
  std::array<int, 3> phases{};
  consteval Interruptions(const char* text) {  // NOLINT: tables spell the written text
    bool inNumber = false;
    for (const char* c = text; *c != '\0'; ++c) {
      if (*c >= '0' && *c <= '9') {
        if (!inNumber) {
          if (count == 3) throw "at most three interruption phases";
          ++count;
        }
        phases[count - 1] = phases[count - 1] * 10 + (*c - '0');
        inNumber = true;
      } else if (*c == ',' && inNumber) {
        inNumber = false;
      } else {
        throw "interruption phases are numbers each followed by a comma";
      }
    }
    if (inNumber) throw "every interruption phase is followed by a comma";
  }
};

struct OperationRow {
  int agentType;
  int operation;
  const char* opName;
  int maxInstances;
  int numPhases;  // declared; need not equal the phase rows written
};

// The columns in the order the builders' tables give them.
struct PhaseRow {
  int phase;
  const char* name;
  int from;
  const char* exec;
  Restart restart;
  int pre;
  Control control;
  Interruptions onInt;
  int resume;
  long long type;
  int upd;
  int total;
};

// One cell of one phase that an agent type writes differently from its table.
enum class Column { name, from, exec, restart, pre, control, onInt, resume, type, upd, total };

struct CellEdit {
  int phase;
  Column column;
  long long number = 0;  // from, pre, resume, type, upd, total
  const char* text = nullptr;  // name, exec
  Restart restart{0, 0, 0, 0};
  Control control{0, 0};
  Interruptions onInt{""};
};

namespace cell {
consteval CellEdit name(int phase, const char* v) { return {.phase = phase, .column = Column::name, .text = v}; }
consteval CellEdit from(int phase, int v) { return {.phase = phase, .column = Column::from, .number = v}; }
consteval CellEdit exec(int phase, const char* v) { return {.phase = phase, .column = Column::exec, .text = v}; }
consteval CellEdit restart(int phase, Restart v) { return {.phase = phase, .column = Column::restart, .restart = v}; }
consteval CellEdit pre(int phase, int v) {
  if (v != 0 && v != 1) throw "pre is 0 or 1";
  return {.phase = phase, .column = Column::pre, .number = v};
}
// A different clean-up time-out; the mechanism stays on (no setter turns it off).
consteval CellEdit control(int phase, Control v) {
  if (v.mechanism != 1) throw "a control edit keeps the mechanism on";
  return {.phase = phase, .column = Column::control, .control = v};
}
consteval CellEdit onInt(int phase, Interruptions v) { return {.phase = phase, .column = Column::onInt, .onInt = v}; }
consteval CellEdit resume(int phase, int v) { return {.phase = phase, .column = Column::resume, .number = v}; }
consteval CellEdit type(int phase, long long v) { return {.phase = phase, .column = Column::type, .number = v}; }
consteval CellEdit upd(int phase, int v) { return {.phase = phase, .column = Column::upd, .number = v}; }
consteval CellEdit total(int phase, int v) { return {.phase = phase, .column = Column::total, .number = v}; }
}  // namespace cell

// A short list kept inline in a table row; a longer one fails to compile.
template <typename T, std::size_t Capacity>
class InlineList {
 public:
  consteval InlineList(std::initializer_list<T> items) {
    if (items.size() > Capacity) throw "list longer than its capacity";
    for (const T& item : items) items_[count_++] = item;
  }
  constexpr std::span<const T> items() const { return {items_.data(), count_}; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t count_ = 0;
};

using AgentSet = InlineList<int, 32>;
using EditList = InlineList<CellEdit, 12>;

// Cells that a set of agent types writes differently from the table.
struct AgentRule {
  AgentSet agents;
  EditList edits;
};

// One builder's data: its operation rows, its phase table, and the rules that edit the table
// for some of its agent types.
struct OperationTable {
  std::span<const OperationRow> operations;
  std::span<const PhaseRow> phases;
  std::span<const AgentRule> rules;
};

// The table of a builder with a single operation row and no rules.
constexpr OperationTable oneOperation(const OperationRow& op, std::span<const PhaseRow> phases) {
  return {std::span(&op, 1), phases, {}};
}

constexpr bool contains(std::span<const int> agents, int agentType) {
  for (int a : agents)
    if (a == agentType) return true;
  return false;
}

// The compile-time checks below answer with bools: comparing pointers in a constant
// expression is refused by some sanitizer builds.
constexpr bool listsAgent(std::span<const OperationRow> operations, int agentType) {
  for (const OperationRow& op : operations)
    if (op.agentType == agentType) return true;
  return false;
}

constexpr bool hasPhase(std::span<const PhaseRow> phases, int phase) {
  for (const PhaseRow& row : phases)
    if (row.phase == phase) return true;
  return false;
}

const OperationRow* findOperation(std::span<const OperationRow> operations, int agentType);
// For builders that also take an operation type (or write one agent type's row under several).
const OperationRow* findOperation(std::span<const OperationRow> operations, int agentType, int operation);

// What the setters can write in this order: phase numbers are unique, pre is 0 or 1, and no row
// drops a control mechanism that a row before it set (no setter turns it off again). The rows
// are at(0) to at(count - 1).
template <typename RowAt>
constexpr bool writableInOrder(std::size_t count, RowAt at) {
  bool controlSet = false;
  for (std::size_t i = 0; i < count; ++i) {
    const PhaseRow& row = at(i);
    for (std::size_t j = 0; j < i; ++j)
      if (at(j).phase == row.phase) return false;
    if (row.pre != 0 && row.pre != 1) return false;
    if (row.control.mechanism == 0 && controlSet) return false;
    controlSet = controlSet || row.control.mechanism == 1;
  }
  return true;
}

constexpr bool writableInOrder(std::span<const PhaseRow> phases) {
  return writableInOrder(phases.size(), [phases](std::size_t i) -> const PhaseRow& { return phases[i]; });
}

constexpr bool hasControlledPhase(std::span<const PhaseRow> phases, int phase) {
  for (const PhaseRow& row : phases)
    if (row.phase == phase && row.control.mechanism == 1) return true;
  return false;
}

// Every edit names a phase of the table, and a control edit only changes the time-out of a phase
// that already has the mechanism, so the edited rows stay writable in order.
constexpr bool editsFit(std::span<const PhaseRow> phases, std::span<const CellEdit> edits) {
  for (const CellEdit& e : edits) {
    if (!hasPhase(phases, e.phase)) return false;
    if (e.column == Column::control && !hasControlledPhase(phases, e.phase)) return false;
  }
  return true;
}

// The table can be written, and every rule names listed agent types and phases of the table.
constexpr bool rulesFit(const OperationTable& table) {
  if (!writableInOrder(table.phases)) return false;
  for (const AgentRule& rule : table.rules) {
    for (int agent : rule.agents.items())
      if (!listsAgent(table.operations, agent)) return false;
    if (!editsFit(table.phases, rule.edits.items())) return false;
  }
  return true;
}

// A builder that writes for any agent type it is given writes an agent type its table does not
// list under the table's first operation row, so the table needs one.
constexpr bool anyAgentFits(const OperationTable& table) { return !table.operations.empty() && rulesFit(table); }

// A builder whose agent types fall into groups with phase tables of their own keeps one table per
// group; every group's table fits, and no agent type and operation is listed by two groups, so
// the group that writes a row is never in doubt.
constexpr bool groupsFit(std::span<const OperationTable> groups) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (!rulesFit(groups[g])) return false;
    const auto ops = groups[g].operations;
    for (std::size_t i = 0; i < ops.size(); ++i)
      for (std::size_t h = g; h < groups.size(); ++h) {
        const auto others = groups[h].operations;
        for (std::size_t j = (h == g ? i + 1 : 0); j < others.size(); ++j)
          if (ops[i].agentType == others[j].agentType && ops[i].operation == others[j].operation) return false;
      }
  }
  return true;
}

// A table whose agent types each write its phases 1 to the numPhases they declare: it fits, it
// holds phases 1, 2, 3, ... in order, no operation declares more phases than it holds, and no
// rule edits a phase beyond those its agent types write.
constexpr bool numPhasesFit(const OperationTable& table) {
  if (!rulesFit(table)) return false;
  for (std::size_t i = 0; i < table.phases.size(); ++i)
    if (table.phases[i].phase != static_cast<int>(i) + 1) return false;
  for (const OperationRow& op : table.operations)
    if (op.numPhases < 0 || op.numPhases > static_cast<int>(table.phases.size())) return false;
  for (const AgentRule& rule : table.rules)
    for (int agent : rule.agents.items())
      for (const OperationRow& op : table.operations)
        if (op.agentType == agent)
          for (const CellEdit& e : rule.edits.items())
            if (e.phase > op.numPhases) return false;
  return true;
}

void applyEdits(std::vector<PhaseRow>& rows, std::span<const CellEdit> edits);

// The phase rows an agent type writes: the table with the edits of every rule naming it.
std::vector<PhaseRow> phasesFor(const OperationTable& table, int agentType);

// A builder that takes an operation type may keep the phases of all its operations in one table,
// each row keyed by the operation it belongs to, the rows of one operation together.
struct KeyedPhaseRow {
  int operation;
  PhaseRow row;
};

struct KeyedOperationTable {
  std::span<const OperationRow> operations;
  std::span<const KeyedPhaseRow> phases;
};

// No agent type and operation is listed twice; every listed operation has phase rows, side by
// side, that can be written in order; and every phase row belongs to a listed operation.
constexpr bool keyedFit(const KeyedOperationTable& table) {
  const auto ops = table.operations;
  const auto rows = table.phases;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    for (std::size_t j = i + 1; j < ops.size(); ++j)
      if (ops[i].agentType == ops[j].agentType && ops[i].operation == ops[j].operation) return false;
    std::size_t first = 0;
    while (first < rows.size() && rows[first].operation != ops[i].operation) ++first;
    std::size_t end = first;
    while (end < rows.size() && rows[end].operation == ops[i].operation) ++end;
    if (first == end) return false;
    for (std::size_t k = end; k < rows.size(); ++k)
      if (rows[k].operation == ops[i].operation) return false;
    if (!writableInOrder(end - first, [rows, first](std::size_t k) -> const PhaseRow& { return rows[first + k].row; }))
      return false;
  }
  for (const KeyedPhaseRow& row : rows) {
    bool listed = false;
    for (const OperationRow& op : ops) listed = listed || op.operation == row.operation;
    if (!listed) return false;
  }
  return true;
}

// The phase rows of one operation of a keyed table, in order.
std::vector<PhaseRow> phasesOf(const KeyedOperationTable& table, int operation);
