// The operations of the file-replication agent 84 and the workstation agent 107: consistency
// and quick recovery points, copy back, discrete data replication and its restore.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/RecoveryPointTables.h"
#include "jobmanager/populateappconf.h"

namespace recovery_point_rows {
namespace {

// Each table pairs an operation list with one shared phase list; only the copy-back table carries
// rules, which change phase 1 for agent type 107.
constexpr OperationTable kConsistencyPoint{kConsistencyPointOperations, kConsistencyPointPhases, {}};
constexpr OperationTable kRecoveryPoint{kRecoveryPointOperations, kRecoveryPointPhases, {}};
constexpr OperationTable kFLRCopyBack{kFLRCopyBackOperations, kFLRCopyBackPhases, kFLRCopyBackRules};
constexpr OperationTable kDDRBackup{kDDRBackupOperations, kDDRBackupPhases, {}};
constexpr OperationTable kWorkstationRestore{kWorkstationRestoreOperations, kWorkstationRestorePhases, {}};
// These checks run at compile time, so any table that fails anyAgentFits stops the build.
static_assert(anyAgentFits(kConsistencyPoint) && anyAgentFits(kRecoveryPoint) && anyAgentFits(kFLRCopyBack));
static_assert(anyAgentFits(kDDRBackup) && anyAgentFits(kWorkstationRestore));

}  // namespace
}  // namespace recovery_point_rows

using namespace recovery_point_rows;

// Each builder here returns the writer's result unchanged and has no skip guard, unlike the
// restore builders that return 1 for skipped agent types.
int PopulateAppConf::populateConsistencyPointOptype(KQAppType app) {
  return writeAnyAgentOperation(*this, kConsistencyPoint, app);
}

int PopulateAppConf::populateRecoveryPointOptype(KQAppType app) {
  return writeAnyAgentOperation(*this, kRecoveryPoint, app);
}

int PopulateAppConf::populateFLRCopyBack(KQAppType app) { return writeAnyAgentOperation(*this, kFLRCopyBack, app); }

int PopulateAppConf::populateDDRBackup(KQAppType app) { return writeAnyAgentOperation(*this, kDDRBackup, app); }

// Agent types 84 and 107 both get operation 5 with five phases, and no rules change its phase
// list.
int PopulateAppConf::populateWorkstationRestore(KQAppType app) {
  return writeAnyAgentOperation(*this, kWorkstationRestore, app);
}
