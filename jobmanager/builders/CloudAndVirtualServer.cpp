// The cloud applications' backup and snap backup and the virtual server's backup. None of them
// refuses an agent type: each writes its rows under the agent type it is given.
#include <span>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/CloudAndVirtualServerTables.h"
#include "jobmanager/populateappconf.h"

namespace cloud_vs_rows {
namespace {

static_assert(writableInOrder(kCloudConnectorBkpPhases) && writableInOrder(kCloudConnectorSnapBkpPhases) &&
              writableInOrder(kVirtualServerUvaBkpPhases));

int writeForAgentType(const PopulateAppConf& gen, OperationRow op, std::span<const PhaseRow> phases, int agentType) {
  op.agentType = agentType;
  return writeOperation(gen, op, phases);
}

}  // namespace
}  // namespace cloud_vs_rows

using namespace cloud_vs_rows;

int PopulateAppConf::populateCloudConnectorBkp(KQAppType app) {
  return writeForAgentType(*this, kCloudConnectorBkpOperation, kCloudConnectorBkpPhases, app);
}

int PopulateAppConf::populateCloudConnectorSnapBkp(KQAppType app) {
  return writeForAgentType(*this, kCloudConnectorSnapBkpOperation, kCloudConnectorSnapBkpPhases, app);
}

int PopulateAppConf::populateVirtualServerUvaBkp(KQAppType app) {
  return writeForAgentType(*this, kVirtualServerUvaBkpOperation, kVirtualServerUvaBkpPhases, app);
}
