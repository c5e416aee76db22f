// Operations of one to three phases: system state backup and restore and the two full-rebuild
// restores of the Windows file systems, recall, open and Pellar backup, and preparation.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/ShortOperationsTables.h"
#include "jobmanager/populateappconf.h"

namespace short_operation_rows {
namespace {

constexpr OperationTable kSysStateBkp{kSysStateBkpOperations, kSysStateBkpPhases, {}};
constexpr OperationTable kSysStateRst{kSysStateRstOperations, kSysStateRstPhases, {}};
constexpr OperationTable kFullBuildRst{kFullBuildRstOperations, kFullBuildRstPhases, {}};
constexpr OperationTable kPreparation{kPreparationOperations, kPreparationPhases, {}};
static_assert(rulesFit(kSysStateBkp) && rulesFit(kSysStateRst) && rulesFit(kFullBuildRst) && rulesFit(kPreparation));
static_assert(writableInOrder(kFullBuild371RstPhases) && writableInOrder(kFSQuickRstPhases) &&
              writableInOrder(kOpenBackupPhases));

// The builders without a guard: the operation row under the agent type given.
int writeForAgent(const PopulateAppConf& gen, OperationRow op, KQAppType app, std::span<const PhaseRow> phases) {
  op.agentType = app;
  return writeOperation(gen, op, phases);
}

}  // namespace
}  // namespace short_operation_rows

using namespace short_operation_rows;

int PopulateAppConf::populateWin2KSysStateBkp(KQAppType app) { return writeListedOperation(*this, kSysStateBkp, app); }

int PopulateAppConf::populateWin2KSysStateRst(KQAppType app) { return writeListedOperation(*this, kSysStateRst, app); }

int PopulateAppConf::populateWin2KFullBuildRst(KQAppType app) {
  return writeListedOperation(*this, kFullBuildRst, app);
}

// The row of operation 16 under operation 19, with phases of its own.
int PopulateAppConf::populateWin2KFullBuild371Rst(KQAppType app) {
  const OperationRow* listed = findOperation(kFullBuildRstOperations, app);
  if (listed == nullptr) return 2;
  OperationRow op = *listed;
  op.operation = kFullBuild371RstOperation;
  return writeOperation(*this, op, kFullBuild371RstPhases);
}

int PopulateAppConf::populateFSQuickRst(KQAppType app) {
  return writeForAgent(*this, kFSQuickRstOperation, app, kFSQuickRstPhases);
}

// The Pellar backup follows the open backup only when every row of the open backup was written.
int PopulateAppConf::populateOpenBackup(KQAppType app) {
  if (const int result = writeForAgent(*this, kOpenBackupOperation, app, kOpenBackupPhases); result != 1)
    return result;
  return populatePellarBackup(app);
}

int PopulateAppConf::populatePellarBackup(KQAppType app) {
  return writeForAgent(*this, kPellarBackupOperation, app, kOpenBackupPhases);
}

int PopulateAppConf::populatePreparation(KQAppType app) { return writeListedOperation(*this, kPreparation, app); }
