// Backup and system-recovery backup of the Unix file-system agents.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/UnixFSBackupTables.h"
#include "jobmanager/populateappconf.h"

namespace unix_fs_backup_rows {
namespace {

// With no agent rules, each of the eleven listed agent types gets the same sixteen phase rows.
constexpr OperationTable kUnixFSBkp{kUnixFSBkpOperations, kUnixFSBkpPhases, {}};
// Its one rule names phase 9 "System State Backup" for agent types 29 and 74 only.
constexpr OperationTable kSystemRecoveryBkp{kSystemRecoveryBkpOperations, kSystemRecoveryBkpPhases,
                                            kSystemRecoveryBkpRules};
static_assert(rulesFit(kUnixFSBkp) && rulesFit(kSystemRecoveryBkp));

}  // namespace
}  // namespace unix_fs_backup_rows

using namespace unix_fs_backup_rows;

// An agent type missing from the table writes nothing and returns 2.
int PopulateAppConf::populateUnixFSBkp(KQAppType app) { return writeListedOperation(*this, kUnixFSBkp, app); }

int PopulateAppConf::populateSystemRecoveryBkp(KQAppType app) {
  return writeListedOperation(*this, kSystemRecoveryBkp, app);
}
