// Operations of the DB2 agents: backup, command-line backup, restore and snap backup.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/DB2Tables.h"
#include "jobmanager/populateappconf.h"

namespace db2_rows {
namespace {

constexpr OperationTable kDB2Bkp{kDB2BkpOperations, kDB2BkpPhases, kDB2BkpRules};
constexpr OperationTable kDB23rdPartyBkp{kDB23rdPartyBkpOperations, kDB23rdPartyBkpPhases, {}};
constexpr OperationTable kDB2Rst{kDB2RstOperations, kDB2RstPhases, {}};
constexpr OperationTable kDB2SnapBkp{kDB2SnapBkpOperations, kDB2SnapBkpPhases, kDB2SnapBkpRules};
static_assert(anyAgentFits(kDB2Bkp) && rulesFit(kDB23rdPartyBkp) && anyAgentFits(kDB2Rst) && rulesFit(kDB2SnapBkp));

}  // namespace
}  // namespace db2_rows

using namespace db2_rows;

// The backup and the restore have no agent-type test: an agent type outside the table writes the
// first listed operation row under its own number, with the table's phase rows.
int PopulateAppConf::populateDB2Bkp(KQAppType app) { return writeAnyAgentOperation(*this, kDB2Bkp, app); }

int PopulateAppConf::populateDB23rdPartyBkp(KQAppType app) { return writeListedOperation(*this, kDB23rdPartyBkp, app); }

int PopulateAppConf::populateDB2SnapBkpLike(KQAppType app) { return writeListedOperation(*this, kDB2SnapBkp, app); }

int PopulateAppConf::populateDB2Rst(KQAppType app) { return writeAnyAgentOperation(*this, kDB2Rst, app); }
