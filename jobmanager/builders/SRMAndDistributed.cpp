// The SRM scan of the SRM agents, continuous data replication, the external data connector, the
// Documentum backup and restore, and the backup and restore of the distributed-system agent.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SRMAndDistributedTables.h"
#include "jobmanager/populateappconf.h"

namespace srm_rows {
namespace {

constexpr OperationTable kSRMLike{kSRMLikeOperations, kSRMLikePhases, kSRMLikeRules};
constexpr OperationTable kSRMFSLike{kSRMFSLikeOperations, kSRMFSLikePhases, kSRMFSLikeRules};
constexpr OperationTable kDistributedSystemBkp{kDistributedSystemBkpOperations, kDistributedSystemBkpPhases, {}};
constexpr OperationTable kDistributedSystemRst{kDistributedSystemRstOperations, kDistributedSystemRstPhases, {}};
static_assert(rulesFit(kSRMLike) && rulesFit(kSRMFSLike) && rulesFit(kDistributedSystemBkp) &&
              rulesFit(kDistributedSystemRst));
static_assert(writableInOrder(kCDRJobPhases) && writableInOrder(kFDCPhases) &&
              writableInOrder(kDocumentumBkpPhases) && writableInOrder(kDocumentumRstPhases));

}  // namespace
}  // namespace srm_rows

using namespace srm_rows;

// The SRM and distributed-system builders write only for the agent types of their tables; any
// other writes nothing and returns 2.
int PopulateAppConf::populateSRMLike(KQAppType app) { return writeListedOperation(*this, kSRMLike, app); }

int PopulateAppConf::populateSRMFSLike(KQAppType app) { return writeListedOperation(*this, kSRMFSLike, app); }

int PopulateAppConf::populateCDRJob() { return writeOperation(*this, kCDRJobOperation, kCDRJobPhases); }

int PopulateAppConf::populateFDC() { return writeOperation(*this, kFDCOperation, kFDCPhases); }

int PopulateAppConf::populateDocumentumBkp() {
  return writeOperation(*this, kDocumentumBkpOperation, kDocumentumBkpPhases);
}

int PopulateAppConf::populateDocumentumRst() {
  return writeOperation(*this, kDocumentumRstOperation, kDocumentumRstPhases);
}

int PopulateAppConf::populateDistributedSystemBkp(KQAppType app) {
  return writeListedOperation(*this, kDistributedSystemBkp, app);
}

int PopulateAppConf::populateDistributedSystemRst(KQAppType app) {
  return writeListedOperation(*this, kDistributedSystemRst, app);
}
