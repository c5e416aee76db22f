// The central server's data-aging, DR-backup, index-restore, auxiliary-copy, report, export,
// media, jobs-replicator and live-update jobs: each builder writes the same rows on every call.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/CentralServerJobTables.h"
#include "jobmanager/populateappconf.h"

namespace central_server_rows {
namespace {

// The build fails unless each of the eleven phase tables passes writableInOrder, so a table edited
// into a shape that check rejects is caught at compile time. A new builder's phase table must be
// added here to get the same check.
static_assert(writableInOrder(kArchPrunePhases) && writableInOrder(kDQDRBkpPhases) &&
              writableInOrder(kIndexRestoreJobPhases) && writableInOrder(kAuxCopyPhases) &&
              writableInOrder(kSchedReportPhases) && writableInOrder(kSchedExportPhases) &&
              writableInOrder(kMediaInventoryPhases) && writableInOrder(kSRMReportPhases) &&
              writableInOrder(kMediaRefreshingPhases) && writableInOrder(kJobReplicatorPhases) &&
              writableInOrder(kLiveUpdatePhases));

}  // namespace
}  // namespace central_server_rows

using namespace central_server_rows;

// None of these builders takes an agent type or applies agent rules. Each hands one operation row
// and its phase table to writeOperation, and whatever int that call returns reaches the caller as
// is.
int PopulateAppConf::populateArchPrune() { return writeOperation(*this, kArchPruneOperation, kArchPrunePhases); }

int PopulateAppConf::populateDQDRBkp() { return writeOperation(*this, kDQDRBkpOperation, kDQDRBkpPhases); }

// Builder and table names share one stem, e.g. populateIndexRestoreJob pairs
// kIndexRestoreJobOperation with kIndexRestoreJobPhases. Passing an operation row with another
// builder's phases would still compile, since only the phase arrays are checked above.
int PopulateAppConf::populateIndexRestoreJob() {
  return writeOperation(*this, kIndexRestoreJobOperation, kIndexRestoreJobPhases);
}

int PopulateAppConf::populateAuxCopy() { return writeOperation(*this, kAuxCopyOperation, kAuxCopyPhases); }

int PopulateAppConf::populateSchedReport() { return writeOperation(*this, kSchedReportOperation, kSchedReportPhases); }

int PopulateAppConf::populateSchedExport() { return writeOperation(*this, kSchedExportOperation, kSchedExportPhases); }

int PopulateAppConf::populateMediaInventory() {
  return writeOperation(*this, kMediaInventoryOperation, kMediaInventoryPhases);
}

int PopulateAppConf::populateSRMReport() { return writeOperation(*this, kSRMReportOperation, kSRMReportPhases); }

int PopulateAppConf::populateMediaRefreshing() {
  return writeOperation(*this, kMediaRefreshingOperation, kMediaRefreshingPhases);
}

int PopulateAppConf::populateJobReplicator() {
  return writeOperation(*this, kJobReplicatorOperation, kJobReplicatorPhases);
}

int PopulateAppConf::populateLiveUpdate() { return writeOperation(*this, kLiveUpdateOperation, kLiveUpdatePhases); }
