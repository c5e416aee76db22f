// The cloud applications' backup and snap backup and the virtual server's backup. None of them
// refuses an agent type: each writes its rows under the agent type it is given.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/CloudAndVirtualServerTables.h"
#include "jobmanager/populateappconf.h"

namespace cloud_vs_rows {
namespace {

constexpr OperationTable kCloudConnectorBkp = oneOperation(kCloudConnectorBkpOperation, kCloudConnectorBkpPhases);
constexpr OperationTable kCloudConnectorSnapBkp =
    oneOperation(kCloudConnectorSnapBkpOperation, kCloudConnectorSnapBkpPhases);
constexpr OperationTable kVirtualServerUvaBkp = oneOperation(kVirtualServerUvaBkpOperation, kVirtualServerUvaBkpPhases);
static_assert(anyAgentFits(kCloudConnectorBkp) && anyAgentFits(kCloudConnectorSnapBkp) &&
              anyAgentFits(kVirtualServerUvaBkp));

}  // namespace
}  // namespace cloud_vs_rows

using namespace cloud_vs_rows;

int PopulateAppConf::populateCloudConnectorBkp(KQAppType app) {
  return writeAnyAgentOperation(*this, kCloudConnectorBkp, app);
}

int PopulateAppConf::populateCloudConnectorSnapBkp(KQAppType app) {
  return writeAnyAgentOperation(*this, kCloudConnectorSnapBkp, app);
}

int PopulateAppConf::populateVirtualServerUvaBkp(KQAppType app) {
  return writeAnyAgentOperation(*this, kVirtualServerUvaBkp, app);
}
