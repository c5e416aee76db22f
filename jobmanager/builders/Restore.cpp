// The ordinary restore operation: nine phases for most agent types, seven for the SharePoint V2
// documents agent.
#include <vector>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/RestoreTables.h"
#include "jobmanager/populateappconf.h"

namespace restore_rows {
namespace {

// The static_asserts here run at compile time, so a table that fails one stops the build rather
// than a run.
constexpr OperationTable kRst{kRstOperations, kRstPhases, kRstRules};
static_assert(rulesFit(kRst));
static_assert(writableInOrder(kSharepointRstPhases));
static_assert(editsFit(kSharepointRstPhases, kSharepointRstOtherAgents.items()));

}  // namespace
}  // namespace restore_rows

using namespace restore_rows;

int PopulateAppConf::populateRst(KQAppType app) {
  if (app == KQ_APP_SHAREPOINT_V2_DOC) return populateSharepointRst(app);
  return writeListedOperation(*this, kRst, app);
}

int PopulateAppConf::populateSharepointRst(KQAppType app) {
  OperationRow op = kSharepointRstOperation;
  // The stored row names agent type 78; this copy takes the caller's agent type instead.
  op.agentType = app;
  std::vector<PhaseRow> rows(std::begin(kSharepointRstPhases), std::end(kSharepointRstPhases));
  // populateRst calls this only with KQ_APP_SHAREPOINT_V2_DOC, which skips the edit; copying into
  // rows leaves the constexpr table unchanged.
  if (app != KQ_APP_SHAREPOINT_V2_DOC) applyEdits(rows, kSharepointRstOtherAgents.items());
  return writeOperation(*this, op, rows);
}
