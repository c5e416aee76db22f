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
static_assert(writableInOrder(kFullBuild371RstPhases));

// The builders that write their row under any agent type they are given.
constexpr OperationTable kFSQuickRst = oneOperation(kFSQuickRstOperation, kFSQuickRstPhases);
constexpr OperationTable kOpenBackup = oneOperation(kOpenBackupOperation, kOpenBackupPhases);
constexpr OperationTable kPellarBackup = oneOperation(kPellarBackupOperation, kOpenBackupPhases);
static_assert(anyAgentFits(kFSQuickRst) && anyAgentFits(kOpenBackup) && anyAgentFits(kPellarBackup));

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

int PopulateAppConf::populateFSQuickRst(KQAppType app) { return writeAnyAgentOperation(*this, kFSQuickRst, app); }

// The Pellar backup follows the open backup only when every row of the open backup was written.
int PopulateAppConf::populateOpenBackup(KQAppType app) {
  if (const int result = writeAnyAgentOperation(*this, kOpenBackup, app); result != 1) return result;
  return populatePellarBackup(app);
}

int PopulateAppConf::populatePellarBackup(KQAppType app) { return writeAnyAgentOperation(*this, kPellarBackup, app); }

int PopulateAppConf::populatePreparation(KQAppType app) { return writeListedOperation(*this, kPreparation, app); }
