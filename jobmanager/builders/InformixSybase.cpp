// Operations of the Informix agent (3): backup, restore and third-party backup; and of the
// Sybase agent (5): backup and snap backup. The Sybase restore is the shared database restore
// (SQLServer.cpp).
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/InformixSybaseTables.h"
#include "jobmanager/builders/MySQLPostgreSQLTables.h"
#include "jobmanager/populateappconf.h"

namespace informix_sybase_rows {
namespace {

constexpr OperationTable kInformixBkp{kInformixBkpOperations, kInformixBkpPhases, {}};
constexpr OperationTable kInformixRst{kInformixRstOperations, kInformixRstPhases, {}};
constexpr OperationTable kSybaseBkp{kSybaseBkpOperations, kSybaseBkpPhases, {}};
constexpr OperationTable kSyBaseSnapBkp{kSyBaseSnapBkpOperations, mysql_postgresql_rows::kDatabaseSnapBkpPhases,
                                        kSyBaseSnapBkpRules};
static_assert(rulesFit(kInformixBkp) && rulesFit(kInformixRst) && rulesFit(kSybaseBkp) && rulesFit(kSyBaseSnapBkp));
static_assert(writableInOrder(kInformix3rdBkpPhases));

}  // namespace
}  // namespace informix_sybase_rows

using namespace informix_sybase_rows;

int PopulateAppConf::populateInformixBkp(KQAppType app) { return writeListedOperation(*this, kInformixBkp, app); }

int PopulateAppConf::populateInformixRst(KQAppType app) { return writeListedOperation(*this, kInformixRst, app); }

int PopulateAppConf::populateInformix3rdBkp() {
  return writeOperation(*this, kInformix3rdBkpOperation, kInformix3rdBkpPhases);
}

int PopulateAppConf::populateSybaseBkp(KQAppType app) { return writeListedOperation(*this, kSybaseBkp, app); }

int PopulateAppConf::populateSyBaseSnapBkp() { return writeListedOperation(*this, kSyBaseSnapBkp, KQ_APP_SYBASE); }
