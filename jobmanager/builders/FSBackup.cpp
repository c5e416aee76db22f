// Backup operations of the file-system agents other than the Unix ones: the generic and
// NetWare file systems, Lotus Notes, GroupWise, proxy hosts and DPM, the Windows file systems
// with the turbo NAS agents, the NAS agents, and the image-level agents.
#include <vector>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/FSBackupTables.h"
#include "jobmanager/populateappconf.h"

namespace fs_backup_rows {
namespace {

constexpr OperationTable kWin2KFSBkp{kWin2KFSBkpOperations, kWin2KFSBkpPhases, kWin2KFSBkpRules};
constexpr OperationTable kNASBkp{kNASBkpOperations, kNASBkpPhases, {}};
constexpr OperationTable kWinFSImageBkp{kWinFSImageBkpOperations, kWinFSImageBkpPhases, kWinFSImageBkpRules};
static_assert(rulesFit(kWin2KFSBkp) && rulesFit(kNASBkp) && rulesFit(kWinFSImageBkp));

const FSBkpAgent* findAgent(int agentType) {
  for (const FSBkpAgent& agent : kFSBkpAgents)
    if (agent.agentType == agentType) return &agent;
  return nullptr;
}

// The phase table holds phases 1, 2, 3, ... in order; both tables list the same agent types;
// every agent writes at least the nine phases it names programs for, and its edits fall within
// the phases it writes.
constexpr bool fsBkpAgentsFit() {
  for (std::size_t i = 0; i < std::size(kFSBkpPhases); ++i)
    if (kFSBkpPhases[i].phase != static_cast<int>(i) + 1) return false;
  if (std::size(kFSBkpAgents) != std::size(kFSBkpOperations)) return false;
  for (std::size_t i = 0; i < std::size(kFSBkpAgents); ++i) {
    const FSBkpAgent& agent = kFSBkpAgents[i];
    if (agent.agentType != kFSBkpOperations[i].agentType) return false;
    if (agent.lastPhase < 9 || agent.lastPhase > static_cast<int>(std::size(kFSBkpPhases))) return false;
    for (const CellEdit& e : agent.otherCells.items())
      if (e.phase < 1 || e.phase > agent.lastPhase) return false;
  }
  return writableInOrder(kFSBkpPhases);
}
static_assert(fsBkpAgentsFit());

std::vector<PhaseRow> fsBkpPhases(const FSBkpAgent& agent) {
  // The table holds phases 1, 2, 3, ... in order, so phase p is row p - 1.
  std::vector<PhaseRow> rows(std::begin(kFSBkpPhases), std::begin(kFSBkpPhases) + agent.lastPhase);
  for (int phase : {4, 7, 8, 9}) rows[phase - 1].from = agent.from;
  rows[4 - 1].exec = agent.scan;
  rows[7 - 1].exec = agent.backup;
  rows[8 - 1].exec = agent.siloScan;
  rows[9 - 1].exec = agent.siloBackup;
  applyEdits(rows, agent.otherCells.items());
  return rows;
}

}  // namespace
}  // namespace fs_backup_rows

using namespace fs_backup_rows;

int PopulateAppConf::populateFSBkp(KQAppType app) {
  const FSBkpAgent* agent = findAgent(app);
  const OperationRow* op = findOperation(kFSBkpOperations, app);
  if (agent == nullptr || op == nullptr) return 2;
  return writeOperation(*this, *op, fsBkpPhases(*agent));
}

int PopulateAppConf::populateWin2KFSBkp(KQAppType app) { return writeListedOperation(*this, kWin2KFSBkp, app); }

int PopulateAppConf::populateNASBkp(KQAppType app) { return writeListedOperation(*this, kNASBkp, app); }

// Written for the four image-level agent types of the table; any other writes nothing and
// returns 2.
int PopulateAppConf::populateWinFSImageBkpLike(KQAppType app) {
  return writeListedOperation(*this, kWinFSImageBkp, app);
}
