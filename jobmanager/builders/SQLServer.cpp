// Operations of the SQL Server agents, and the database backup and restore that the SQL Server,
// SharePoint database, Exchange database and Sybase agents share.
#include <span>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SQLServerTables.h"
#include "jobmanager/populateappconf.h"

namespace sql_server_rows {
namespace {

constexpr OperationTable kDBBkp{kDBBkpOperations, kDBBkpPhases, kDBBkpRules};
static_assert(rulesFit(kDBBkp));

// The five-phase shape is the six-phase one without "Data Masking".
static_assert(kDBRstPhases[kDBRstFivePhaseLastPhase - 1].phase == kDBRstFivePhaseLastPhase);
constexpr OperationTable kDBRst[] = {
    {kDBRstFivePhaseOperations, std::span(kDBRstPhases).first<kDBRstFivePhaseLastPhase>(), kDBRstFivePhaseRules},
    {kDBRstSixPhaseOperations, kDBRstPhases, kDBRstSixPhaseRules},
    {kDBRstThreePhaseOperations, kDBRstThreePhases, kDBRstThreePhaseRules},
};
static_assert(groupsFit(kDBRst));

constexpr OperationTable kSQL3rdPartyBkp{kSQL3rdPartyBkpOperations, kSQL3rdPartyBkpPhases, {}};
constexpr OperationTable kMSSQLBackup{kMSSQLBackupOperations, kMSSQLBackupPhases, {}};
static_assert(rulesFit(kSQL3rdPartyBkp) && rulesFit(kMSSQLBackup));
// No agent-type test: whatever agent type it is given gets the rows of 81 under its own number.
constexpr OperationTable kMSSQLSnapBkp = oneOperation(kMSSQLSnapBkpOperation, kMSSQLSnapBkpPhases);
static_assert(anyAgentFits(kMSSQLSnapBkp));
static_assert(writableInOrder(kMSSQLArchivingBkpPhases) && writableInOrder(kMSSQLArchivingRstPhases));

}  // namespace
}  // namespace sql_server_rows

using namespace sql_server_rows;

int PopulateAppConf::populateDBBkp(KQAppType app) { return writeListedOperation(*this, kDBBkp, app); }

int PopulateAppConf::populateDBRst(KQAppType app) { return writeListedOperation(*this, kDBRst, app); }

int PopulateAppConf::populateSQL3rdPartyBkpLike(KQAppType app) {
  return writeListedOperation(*this, kSQL3rdPartyBkp, app);
}

int PopulateAppConf::populateMSSQLBackup(KQAppType app) { return writeListedOperation(*this, kMSSQLBackup, app); }

int PopulateAppConf::populateMSSQLSnapBkp(KQAppType app) { return writeAnyAgentOperation(*this, kMSSQLSnapBkp, app); }

int PopulateAppConf::populateMSSQLArchivingBkp() {
  return writeOperation(*this, kMSSQLArchivingBkpOperation, kMSSQLArchivingBkpPhases);
}

int PopulateAppConf::populateMSSQLArchivingRst() {
  return writeOperation(*this, kMSSQLArchivingRstOperation, kMSSQLArchivingRstPhases);
}
