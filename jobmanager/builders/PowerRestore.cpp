// The power restore and power find-and-retrieve of the file-system, mail, document and archiving
// agents, and the find-and-retrieve of the compliance-archiving agents.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/PowerRestoreTables.h"
#include "jobmanager/populateappconf.h"

namespace power_restore_rows {
namespace {

constexpr OperationTable kPowerRst{kPowerRstOperations, kPowerRstPhases, kPowerRstRules};
constexpr OperationTable kPwrSearchAndRetrieve{kPwrSearchAndRetrieveOperations, kPwrSearchAndRetrievePhases, {}};
constexpr OperationTable kSearchAndRetrieve{kSearchAndRetrieveOperations, kSearchAndRetrievePhases, {}};
static_assert(rulesFit(kPowerRst) && rulesFit(kPwrSearchAndRetrieve) && rulesFit(kSearchAndRetrieve));

}  // namespace
}  // namespace power_restore_rows

using namespace power_restore_rows;

// The guards: the agent types they skip get no row and let their dispatcher go on.
int PopulateAppConf::populatePowerRst(KQAppType app) {
  if (contains(kPowerRstSkipped, app)) return 1;
  return writeListedOperation(*this, kPowerRst, app);
}

int PopulateAppConf::populatePwrSearchAndRetrieve(KQAppType app) {
  if (contains(kPwrSearchAndRetrieveSkipped, app)) return 1;
  return writeListedOperation(*this, kPwrSearchAndRetrieve, app);
}

int PopulateAppConf::populateSearchAndRetrieve(KQAppType app) {
  return writeListedOperation(*this, kSearchAndRetrieve, app);
}
