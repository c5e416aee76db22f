// Backup operations of the Oracle and SAP agents: the backup, the snap backup and the two
// third-party (command-line) backups.
#include <span>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/OracleSAPBackupTables.h"
#include "jobmanager/populateappconf.h"

namespace oracle_sap_backup_rows {
namespace {

// The SAP agents write the leading rows of the Oracle agents' phase tables, up to their last phase.
static_assert(kOracleSnapBkpPhases[kSAPSnapBkpLastPhase - 1].phase == kSAPSnapBkpLastPhase);
static_assert(kOracle3rdPartyBkpPhases[kSAP3rdPartyBkpLastPhase - 1].phase == kSAP3rdPartyBkpLastPhase);

constexpr OperationTable kOracleBkp{kOracleBkpOperations, kOracleBkpPhases, kOracleBkpRules};
constexpr OperationTable kOracleSnapBkp[] = {
    {kOracleSnapBkpOperations, kOracleSnapBkpPhases, kOracleSnapBkpRules},
    {kSAPSnapBkpOperations, std::span(kOracleSnapBkpPhases).first<kSAPSnapBkpLastPhase>(), kSAPSnapBkpRules},
};
constexpr OperationTable kOracle3rdPartyBkp[] = {
    {kOracle3rdPartyBkpOperations, kOracle3rdPartyBkpPhases, {}},
    {kSAP3rdPartyBkpOperations, std::span(kOracle3rdPartyBkpPhases).first<kSAP3rdPartyBkpLastPhase>(),
     kSAP3rdPartyBkpRules},
};
constexpr OperationTable kOracle3rdPartySnapBkp{kOracle3rdPartySnapBkpOperations, kOracle3rdPartySnapBkpPhases, {}};
static_assert(rulesFit(kOracleBkp) && groupsFit(kOracleSnapBkp) && groupsFit(kOracle3rdPartyBkp) &&
              rulesFit(kOracle3rdPartySnapBkp));

}  // namespace
}  // namespace oracle_sap_backup_rows

using namespace oracle_sap_backup_rows;

int PopulateAppConf::populateOracleBkp(KQAppType app) { return writeListedOperation(*this, kOracleBkp, app); }

int PopulateAppConf::populateOracleSnapBkpLike(KQAppType app) {
  return writeListedOperation(*this, kOracleSnapBkp, app);
}

int PopulateAppConf::populateOracle3rdPartyBkpLike(KQAppType app) {
  return writeListedOperation(*this, kOracle3rdPartyBkp, app);
}

int PopulateAppConf::populateOracle3rdPartySnapBkpLike(KQAppType app) {
  return writeListedOperation(*this, kOracle3rdPartySnapBkp, app);
}
