// The snap backup and the backup copy. Every agent type writes every phase of its operation;
// the agent types fall into groups that write their own phase types, and a few agent types
// start their own programs.
#include <cstddef>
#include <span>
#include <vector>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SnapBackupTables.h"
#include "jobmanager/populateappconf.h"

namespace snap_backup_rows {
namespace {

template <std::size_t Groups>
struct GroupTypedTable {
  OperationTable table;  // the first group's rows, and the rules for other programs
  std::span<const AgentSet, Groups> groups;
  std::span<const TypesByGroup<Groups>> types;
};

constexpr long long tableType(std::span<const PhaseRow> phases, int phase) {
  for (const PhaseRow& row : phases)
    if (row.phase == phase) return row.type;
  return -1;
}

// The table and its rules fit; every listed agent type is in exactly one group and every
// grouped agent type is listed; each line of types names a phase of the table once, and the
// first group's column repeats the table's type.
template <std::size_t Groups>
constexpr bool groupTypesFit(const GroupTypedTable<Groups>& t) {
  if (!rulesFit(t.table)) return false;
  for (const AgentSet& group : t.groups)
    for (int agent : group.items())
      if (!listsAgent(t.table.operations, agent)) return false;
  for (const OperationRow& op : t.table.operations) {
    int groupsListing = 0;
    for (const AgentSet& group : t.groups)
      if (contains(group.items(), op.agentType)) ++groupsListing;
    if (groupsListing != 1) return false;
  }
  for (std::size_t i = 0; i < t.types.size(); ++i) {
    const TypesByGroup<Groups>& line = t.types[i];
    if (!hasPhase(t.table.phases, line.phase)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (t.types[j].phase == line.phase) return false;
    if (line.type[0] != tableType(t.table.phases, line.phase)) return false;
  }
  return true;
}

template <std::size_t Groups>
int writeGroupTyped(const PopulateAppConf& gen, const GroupTypedTable<Groups>& t, int agentType) {
  const OperationRow* op = findOperation(t.table.operations, agentType);
  if (op == nullptr) return 2;
  std::size_t group = 0;  // groupTypesFit puts every listed agent type in a group
  while (!contains(t.groups[group].items(), agentType)) ++group;

  std::vector<PhaseRow> rows = phasesFor(t.table, agentType);
  for (const TypesByGroup<Groups>& line : t.types)
    for (PhaseRow& row : rows)
      if (row.phase == line.phase) row.type = line.type[group];
  return writeOperation(gen, *op, rows);
}

constexpr GroupTypedTable<5> kFSSnapBkp{
    {kFSSnapBkpOperations, kFSSnapBkpPhases, kFSSnapBkpRules}, kFSSnapBkpGroups, kFSSnapBkpTypes};
constexpr GroupTypedTable<8> kSnapToTapeBkp{
    {kSnapToTapeBkpOperations, kSnapToTapeBkpPhases, kSnapToTapeBkpRules}, kSnapToTapeBkpGroups, kSnapToTapeBkpTypes};
static_assert(groupTypesFit(kFSSnapBkp) && groupTypesFit(kSnapToTapeBkp));

}  // namespace
}  // namespace snap_backup_rows

using namespace snap_backup_rows;

int PopulateAppConf::populateFSSnapBkpLike(KQAppType app) { return writeGroupTyped(*this, kFSSnapBkp, app); }

int PopulateAppConf::populateSnapToTapeBkp(KQAppType app) { return writeGroupTyped(*this, kSnapToTapeBkp, app); }
