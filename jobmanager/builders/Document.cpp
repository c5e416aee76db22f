// The document agents' backup and snap backup.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/DocumentTables.h"
#include "jobmanager/populateappconf.h"

namespace document_rows {
namespace {

constexpr OperationTable kSharePointBkp{kSharePointBkpOperations, kSharePointBkpPhases, kSharePointBkpRules};
constexpr OperationTable kSharePointSnapBkp{kSharePointSnapBkpOperations, kSharePointSnapBkpPhases,
                                            kSharePointSnapBkpRules};
// Only the backup is checked with numPhasesFit, matching writeDeclaredPhases. The snap table,
// whose two agent types both declare 16 phases, gets rulesFit.
static_assert(numPhasesFit(kSharePointBkp) && rulesFit(kSharePointSnapBkp));

}  // namespace
}  // namespace document_rows

using namespace document_rows;

// Agent 46 declares 16 phases and 78 declares 18, so one phase table yields rows of different
// lengths.
int PopulateAppConf::populateSharePointBkp(KQAppType app) { return writeDeclaredPhases(*this, kSharePointBkp, app); }

int PopulateAppConf::populateSharePointSnapBkp(KQAppType app) {
  return writeListedOperation(*this, kSharePointSnapBkp, app);
}
