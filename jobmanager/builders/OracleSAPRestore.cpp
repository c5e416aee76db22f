// Restore operations of the Oracle and SAP agents, and the archiving backup and restore of
// Oracle 8 and Oracle RAC.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/OracleSAPRestoreTables.h"
#include "jobmanager/populateappconf.h"

namespace oracle_sap_restore_rows {
namespace {

constexpr OperationTable kOracleRst{kOracleRstOperations, kOracleRstPhases, {}};
constexpr OperationTable kSAPRst{kSAPRstOperations, kSAPRstPhases, kSAPRstRules};
constexpr OperationTable kOracleArchivingBkp{kOracleArchivingBkpOperations, kOracleArchivingBkpPhases, {}};
constexpr OperationTable kOracleArchivingRst{kOracleArchivingRstOperations, kOracleArchivingRstPhases, {}};
static_assert(rulesFit(kOracleRst) && rulesFit(kSAPRst) && rulesFit(kOracleArchivingBkp) &&
              rulesFit(kOracleArchivingRst));

// The guard of the archiving builders: the Oracle dispatcher calls them for every Oracle agent,
// and an agent type that does not archive is passed over (1) so that the dispatcher goes on.
int writeIfArchiving(const PopulateAppConf& gen, const OperationTable& table, int agentType) {
  if (findOperation(table.operations, agentType) == nullptr) return 1;
  return writeListedOperation(gen, table, agentType);
}

}  // namespace
}  // namespace oracle_sap_restore_rows

using namespace oracle_sap_restore_rows;

int PopulateAppConf::populateOracleRst(KQAppType app) { return writeListedOperation(*this, kOracleRst, app); }

// SAP and SAP DB always restore (operation 5), whatever operation type they are given; SAP HANA
// writes the operation type it is given, under the site-replication name for 105 and under its
// restore name for any other.
int PopulateAppConf::populateSAPRst(KQAppType app, KQOpType op) {
  const bool hana = app == KQ_APP_SAP_HANA;
  const int listedAs = hana && op == KQ_OP_SITE_REPLICATION ? KQ_OP_SITE_REPLICATION : KQ_OP_RESTORE;
  const OperationRow* listed = findOperation(kSAPRstOperations, app, listedAs);
  if (listed == nullptr) return 2;
  OperationRow row = *listed;
  if (hana) row.operation = op;
  return writeOperation(*this, row, phasesFor(kSAPRst, app));
}

int PopulateAppConf::populateOracleArchivingBkp(KQAppType app) {
  return writeIfArchiving(*this, kOracleArchivingBkp, app);
}

int PopulateAppConf::populateOracleArchivingRst(KQAppType app) {
  return writeIfArchiving(*this, kOracleArchivingRst, app);
}
