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

// The mailbox dispatcher asks for a mining backup of 137 as well; it has none, which is no failure.
int PopulateAppConf::populateEXMBLikeMiningBkp(KQAppType app) {
  if (app == KQ_APP_EXCHANGE_SKELLIN) return 1;
  return writeListedOperation(*this, kEXMBMiningBkp, app);
}

// The mailbox dispatcher calls this last for each of its agent types; only 137 has a stubbing
// operation, and the others pass through without a row.
int PopulateAppConf::populateExchangeStubbing(KQAppType app) {
  if (app != KQ_APP_EXCHANGE_SKELLIN) return 1;
  const int result = writeListedOperation(*this, kExchangeStubbing, app);
  if (result != 1 && m_logMgr != nullptr) {
    char message[128];
    snprintf(message, sizeof message, "%s %d", "Failed to Populate MSEXCHANGE configuration", static_cast<int>(app));
    m_logMgr->logIt("PopulateAppConf::populateExchangeStubbing", "Event", "Critical", message, '\n');
  }
  return result;
}

int PopulateAppConf::populateEXMBOnlineContentIndexLike(KQAppType app) {
  if (app != KQ_APP_EXCHANGE_MAILBOX_ONLINE_CI) return 1;
  return writeListedOperation(*this, kEXMBOnlineContentIndex, app);
}
