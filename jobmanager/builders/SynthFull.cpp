// The synthetic full backup of most agent types, its Windows and turbo NAS variant, and the
// mining backup of the file-system, SQL Server and virtual-server agents.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SynthFullTables.h"
#include "jobmanager/populateappconf.h"

namespace synth_full_rows {
namespace {

constexpr OperationTable kSynthFull{kSynthFullOperations, kSynthFullPhases, kSynthFullRules};
constexpr OperationTable kSynthFullForWindows{kSynthFullForWindowsOperations, kSynthFullForWindowsPhases,
                                              kSynthFullForWindowsRules};
constexpr OperationTable kMiningBkp{kMiningBkpOperations, kMiningBkpPhases, kMiningBkpRules};
static_assert(rulesFit(kSynthFull) && rulesFit(kSynthFullForWindows) && rulesFit(kMiningBkp));

// A skipped agent type must not also be listed, or its rows would never be written.
constexpr bool skippedAreUnlisted() {
  for (int agentType : kSynthFullSkipped)
    if (listsAgent(kSynthFullOperations, agentType)) return false;
  return true;
}
static_assert(skippedAreUnlisted());

}  // namespace
}  // namespace synth_full_rows

using namespace synth_full_rows;

// The guard: the skipped agent types write nothing and succeed, so that their dispatchers go on;
// any other agent type outside the table writes nothing and fails.
int PopulateAppConf::populateSynthFull(KQAppType app) {
  if (contains(kSynthFullSkipped, app)) return 1;
  return writeListedOperation(*this, kSynthFull, app);
}

int PopulateAppConf::populateSynthFullForWindows(KQAppType app) {
  return writeListedOperation(*this, kSynthFullForWindows, app);
}

// Written for the 18 agent types of the table; any other writes nothing and returns 2.
int PopulateAppConf::populateFileSystemMiningBkpLike(KQAppType app) {
  return writeListedOperation(*this, kMiningBkp, app);
}
