// The erase operations: erasing stubs, and erasing data chosen by browsing.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/EraseTables.h"
#include "jobmanager/populateappconf.h"

namespace erase_rows {
namespace {

constexpr OperationTable kSelectiveDelete{kSelectiveDeleteOperations, kSelectiveDeletePhases, kSelectiveDeleteRules};
constexpr OperationTable kBrowseAndDelete{kBrowseAndDeleteOperations, kBrowseAndDeletePhases, {}};
static_assert(anyAgentFits(kSelectiveDelete) && anyAgentFits(kBrowseAndDelete));

}  // namespace
}  // namespace erase_rows

using namespace erase_rows;

int PopulateAppConf::populateSelectiveDelete(KQOpType op, KQAppType app) {
  return writeAnyAgentOperation(*this, kSelectiveDelete, app, op);
}

// The guard: the agent types it skips get no row and let their dispatcher go on.
int PopulateAppConf::populateBrowseAndDelete(KQAppType app) {
  if (contains(kBrowseAndDeleteSkipped, app)) return 1;
  return writeAnyAgentOperation(*this, kBrowseAndDelete, app);
}
