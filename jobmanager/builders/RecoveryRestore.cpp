// The job-based restore, media prediction, Unix system recovery, offline mining restore and the
// archive restore of the archiving agents.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/RecoveryRestoreTables.h"
#include "jobmanager/populateappconf.h"

namespace recovery_restore_rows {
namespace {

constexpr OperationTable kIndexFreeRst{kIndexFreeRstOperations, kIndexFreeRstPhases, kIndexFreeRstRules};
constexpr OperationTable kMediaPrediction{kMediaPredictionOperations, kMediaPredictionPhases, kMediaPredictionRules};
constexpr OperationTable kUnixSRRestore{kUnixSRRestoreOperations, kUnixSRRestorePhases, {}};
constexpr OperationTable kOfflineMiningRst{kOfflineMiningRstOperations, kOfflineMiningRstPhases,
                                           kOfflineMiningRstRules};
// The archive restore, one group per operation type.
constexpr OperationTable kTessaronRst[] = {
    {kTessaronRstRecallOperations, kTessaronRstRecallPhases, kTessaronRstRules},
    {kTessaronRstArchiveOperations, kTessaronRstArchivePhases, kTessaronRstRules},
};
static_assert(rulesFit(kIndexFreeRst) && anyAgentFits(kMediaPrediction) && anyAgentFits(kUnixSRRestore) &&
              rulesFit(kOfflineMiningRst) && groupsFit(kTessaronRst));

}  // namespace
}  // namespace recovery_restore_rows

using namespace recovery_restore_rows;

// The guards: the agent types they skip get no row and let their dispatcher go on.
int PopulateAppConf::populateIndexFreeRst(KQAppType app) {
  if (contains(kIndexFreeRstSkipped, app)) return 1;
  return writeListedOperation(*this, kIndexFreeRst, app);
}

int PopulateAppConf::populateMediaPrediction(KQAppType app) {
  if (contains(kMediaPredictionSkipped, app)) return 1;
  return writeAnyAgentOperation(*this, kMediaPrediction, app);
}

int PopulateAppConf::populateUnixSRRestore(KQAppType app) { return writeAnyAgentOperation(*this, kUnixSRRestore, app); }

int PopulateAppConf::populateOfflineMiningRst(KQAppType app) {
  return writeListedOperation(*this, kOfflineMiningRst, app);
}

int PopulateAppConf::populateTessaronRst(KQAppType app, KQOpType op) {
  return writeListedOperation(*this, kTessaronRst, app, op);
}
