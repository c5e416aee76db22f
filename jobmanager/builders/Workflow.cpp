// Workflow, content-index, information-management and case-manager operations.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/WorkflowTables.h"
#include "jobmanager/populateappconf.h"

namespace workflow_rows {
namespace {

// Phase rows are keyed by operation type, so each of operations 61, 69 and 95 takes only its own
// one phase row.
constexpr KeyedOperationTable kSinglePhaseWorkFlow{kSinglePhaseWorkFlowOperations, kSinglePhaseWorkFlowPhases};
static_assert(keyedFit(kSinglePhaseWorkFlow));
// The build stops if writableInOrder rejects any of the four phase arrays that writeOperation
// writes below.
static_assert(writableInOrder(kWorkFlowPhases) && writableInOrder(kOnlineContentIndexPhases) &&
              writableInOrder(kInfoMgmtPhases) && writableInOrder(kCaseManagerIndexCopyPhases));

// These write their row under whatever agent type they are given.
constexpr OperationTable kCaseManagerRefCopy = oneOperation(kCaseManagerRefCopyOperation, kCaseManagerRefCopyPhases);
constexpr OperationTable kCaseManagerRefCopyForFS =
    oneOperation(kCaseManagerRefCopyForFSOperation, kCaseManagerRefCopyForFSPhases);
constexpr OperationTable kAutoScalingIndexBackup =
    oneOperation(kAutoScalingIndexBackupOperation, kAutoScalingIndexBackupPhases);
// The build stops if anyAgentFits rejects any of the three tables that writeAnyAgentOperation uses
// below.
static_assert(anyAgentFits(kCaseManagerRefCopy) && anyAgentFits(kCaseManagerRefCopyForFS) &&
              anyAgentFits(kAutoScalingIndexBackup));

}  // namespace
}  // namespace workflow_rows

using namespace workflow_rows;

// Writes agent type 72, operation 39, then its seven phase rows.
int PopulateAppConf::populateWorkFlow() { return writeOperation(*this, kWorkFlowOperation, kWorkFlowPhases); }

// Only 61, 69 and 95; any other operation type writes nothing and returns 2.
int PopulateAppConf::populateSinglePhaseWorkFlow(KQOpType op) {
  // The agent type is fixed, so only op selects the operation row and its keyed phase; op 69
  // writes "Foreign Data Workflow" with phase "ForeignDataWF".
  return writeListedOperation(*this, kSinglePhaseWorkFlow, KQ_APP_CENTRAL_SERVER, op);
}

int PopulateAppConf::populateOnlineContentIndex() {
  return writeOperation(*this, kOnlineContentIndexOperation, kOnlineContentIndexPhases);
}

int PopulateAppConf::populateInfoMgmt() { return writeOperation(*this, kInfoMgmtOperation, kInfoMgmtPhases); }

int PopulateAppConf::populateCaseManagerRefCopy(KQAppType app) {
  // The operation row, agent type 0 in the table, is written under app; app 137 gets operation 133
  // with two phases.
  return writeAnyAgentOperation(*this, kCaseManagerRefCopy, app);
}

int PopulateAppConf::populateCaseManagerRefCopyForFS(KQAppType app) {
  return writeAnyAgentOperation(*this, kCaseManagerRefCopyForFS, app);
}

int PopulateAppConf::populateCaseManagerIndexCopy() {
  return writeOperation(*this, kCaseManagerIndexCopyOperation, kCaseManagerIndexCopyPhases);
}

int PopulateAppConf::populateAutoScalingIndexBackup(KQAppType app) {
  // As with the reference copies, app 29 gets operation 150 with phases "Prepare" and "Archive
  // Index".
  return writeAnyAgentOperation(*this, kAutoScalingIndexBackup, app);
}
