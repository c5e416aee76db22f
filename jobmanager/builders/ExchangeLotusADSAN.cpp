// Backups of the Exchange database agents (with their snap backup), the Brisvel Exchange
// database agents, Active Directory and the SAN volumes; restore and snap backup of the Lotus
// Notes database agents.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/ExchangeLotusADSANTables.h"
#include "jobmanager/populateappconf.h"

namespace exchange_lotus_rows {
namespace {

// Only the Exchange and Brisvel backups carry agent rules. The other five tables pass an empty
// rule list, so no rule changes their phase rows for any agent type.
constexpr OperationTable kExchangeDBBkp{kExchangeDBBkpOperations, kExchangeDBBkpPhases, kExchangeDBBkpRules};
constexpr OperationTable kDBSnapBkp{kDBSnapBkpOperations, kDBSnapBkpPhases, {}};
constexpr OperationTable kBrisvelDBBkp{kBrisvelDBBkpOperations, kBrisvelDBBkpPhases, kBrisvelDBBkpRules};
constexpr OperationTable kLNotesDBRst{kLNotesDBRstOperations, kLNotesDBRstPhases, {}};
constexpr OperationTable kLotusNotesSnapBkp{kLotusNotesSnapBkpOperations, kLotusNotesSnapBkpPhases, {}};
constexpr OperationTable kGranularADBkp{kGranularADBkpOperations, kGranularADBkpPhases, {}};
constexpr OperationTable kSANVolBkp{kSANVolBkpOperations, kSANVolBkpPhases, {}};
// Every table is checked with rulesFit, the empty-rule ones too, so any edit to their operation or
// phase arrays that rulesFit rejects stops the build.
static_assert(rulesFit(kExchangeDBBkp) && rulesFit(kDBSnapBkp) && rulesFit(kBrisvelDBBkp) &&
              rulesFit(kLNotesDBRst) && rulesFit(kLotusNotesSnapBkp) && rulesFit(kGranularADBkp) &&
              rulesFit(kSANVolBkp));

}  // namespace
}  // namespace exchange_lotus_rows

using namespace exchange_lotus_rows;

// All seven builders pass the caller's agent type straight to writeListedOperation and return its
// int unchanged. None of them tests the agent type itself, so what an unlisted type gets is left
// to that writer.
int PopulateAppConf::populateExchangeDBBkp(KQAppType app) { return writeListedOperation(*this, kExchangeDBBkp, app); }

int PopulateAppConf::populateDBSnapBkpLike(KQAppType app) { return writeListedOperation(*this, kDBSnapBkp, app); }

int PopulateAppConf::populateBrisvelDBBkp(KQAppType app) { return writeListedOperation(*this, kBrisvelDBBkp, app); }

int PopulateAppConf::populateLNotesDBRst(KQAppType app) { return writeListedOperation(*this, kLNotesDBRst, app); }

int PopulateAppConf::populateLotusNotesSnapBkp(KQAppType app) {
  return writeListedOperation(*this, kLotusNotesSnapBkp, app);
}

int PopulateAppConf::populateGranularADBkp(KQAppType app) { return writeListedOperation(*this, kGranularADBkp, app); }

int PopulateAppConf::populateSANVolBkp(KQAppType app) { return writeListedOperation(*this, kSANVolBkp, app); }
