// The operations of the snapshot and OSSV-volume replication agents 47 and 50: snapshot, OSSV
// volume creation and update, copy back, roll back, snapshot recovery and SnapVault recover.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SnapshotVolumeTables.h"
#include "jobmanager/populateappconf.h"

namespace snapshot_volume_rows {
namespace {

constexpr OperationTable kSnapshot{kSnapshotOperations, kSnapshotPhases, {}};
constexpr OperationTable kReplica{kReplicaOperations, kReplicaPhases, kReplicaRules};
constexpr OperationTable kCopyBack{kCopyBackOperations, kCopyBackPhases, {}};
constexpr OperationTable kRollBack{kRollBackOperations, kRollBackPhases, {}};
constexpr OperationTable kSnapshotRecovery{kSnapshotRecoveryOperations, kSnapshotRecoveryPhases, {}};
constexpr OperationTable kSnapVaultRestore{kSnapVaultRestoreOperations, kSnapVaultRestorePhases, {}};
static_assert(rulesFit(kSnapshot) && rulesFit(kReplica) && rulesFit(kCopyBack) && rulesFit(kRollBack));
static_assert(rulesFit(kSnapshotRecovery) && rulesFit(kSnapVaultRestore));

}  // namespace
}  // namespace snapshot_volume_rows

using namespace snapshot_volume_rows;

int PopulateAppConf::populateSnapshotOptype(KQAppType app) { return writeListedOperation(*this, kSnapshot, app); }

// Operation types other than 23 and 24 have no row, so they write nothing and return 2.
int PopulateAppConf::populateReplicaOptype(KQAppType app, KQOpType op) {
  return writeListedOperation(*this, kReplica, app, op);
}

int PopulateAppConf::populateCopyBack(KQAppType app) { return writeListedOperation(*this, kCopyBack, app); }

int PopulateAppConf::populateRollBack(KQAppType app) { return writeListedOperation(*this, kRollBack, app); }

int PopulateAppConf::populateSnapshotRecovery(KQAppType app) {
  return writeListedOperation(*this, kSnapshotRecovery, app);
}

int PopulateAppConf::populateSnapVaultRestore(KQAppType app) {
  return writeListedOperation(*this, kSnapVaultRestore, app);
}
