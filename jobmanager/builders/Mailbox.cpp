// The mailbox agents' backup, mining backup, stubbing and online content index.
#include <cstdio>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/MailboxTables.h"
#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"

namespace mailbox_rows {
namespace {

constexpr OperationTable kEXMBBkp{kEXMBBkpOperations, kEXMBBkpPhases, kEXMBBkpRules};
constexpr OperationTable kEXMBMiningBkp{kEXMBMiningBkpOperations, kEXMBMiningBkpPhases, kEXMBMiningBkpRules};
constexpr OperationTable kExchangeStubbing{kExchangeStubbingOperations, kExchangeStubbingPhases, {}};
constexpr OperationTable kEXMBOnlineContentIndex{kEXMBOnlineContentIndexOperations, kEXMBOnlineContentIndexPhases,
                                                 {}};
static_assert(numPhasesFit(kEXMBBkp));
static_assert(rulesFit(kEXMBMiningBkp) && rulesFit(kExchangeStubbing) && rulesFit(kEXMBOnlineContentIndex));

}  // namespace
}  // namespace mailbox_rows

using namespace mailbox_rows;

int PopulateAppConf::populateEXMBBkp(KQAppType app) { return writeDeclaredPhases(*this, kEXMBBkp, app); }

// The guard: the agent types it skips get no row and let their dispatcher go on.
int PopulateAppConf::populateEXMBLikeMiningBkp(KQAppType app) {
  if (contains(kEXMBMiningBkpSkipped, app)) return 1;
  return writeListedOperation(*this, kEXMBMiningBkp, app);
}

// The guard: the mailbox dispatcher calls this last for each of its agent types; only those of
// the table have a stubbing operation, and the others pass through without a row.
int PopulateAppConf::populateExchangeStubbing(KQAppType app) {
  if (!listsAgent(kExchangeStubbingOperations, app)) return 1;
  const int result = writeListedOperation(*this, kExchangeStubbing, app);
  if (result != 1 && m_logMgr != nullptr) {
    char message[128];
    snprintf(message, sizeof message, "%s %d", "Failed to Populate MSEXCHANGE configuration", static_cast<int>(app));
    m_logMgr->logIt("PopulateAppConf::populateExchangeStubbing", "Event", "Critical", message, '\n');
  }
  return result;
}

// The guard: only the agent types of the table have an online content index; the others pass
// through without a row.
int PopulateAppConf::populateEXMBOnlineContentIndexLike(KQAppType app) {
  if (!listsAgent(kEXMBOnlineContentIndexOperations, app)) return 1;
  return writeListedOperation(*this, kEXMBOnlineContentIndex, app);
}
