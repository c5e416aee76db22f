// Site replication, operation 105: the virtual server, the Oracle, DB2, PostgreSQL and other
// database agents, and the Windows and Unix file systems.
#include <vector>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/SiteReplicationTables.h"
#include "jobmanager/populateappconf.h"

namespace site_replication_rows {
namespace {

// These three tables have no agent rules, so their rule list is empty; the asserts below run while
// compiling, so a row or rule that fails a check stops the build instead of being written.
constexpr OperationTable kOracleSiteReplication{kOracleSiteReplicationOperations, kOracleSiteReplicationPhases, {}};
constexpr OperationTable kDB2SiteReplication{kDB2SiteReplicationOperations, kDB2SiteReplicationPhases, {}};
constexpr OperationTable kPostGreSqlReplication{kPostGreSqlReplicationOperations, kPostGreSqlReplicationPhases, {}};
constexpr OperationTable kDBSiteReplication{kDBSiteReplicationOperations, kDBSiteReplicationPhases,
                                            kDBSiteReplicationRules};
constexpr OperationTable kFSSiteReplication{kFSSiteReplicationOperations, kFSSiteReplicationPhases,
                                            kFSSiteReplicationRules};
static_assert(rulesFit(kOracleSiteReplication) && rulesFit(kDB2SiteReplication) && rulesFit(kPostGreSqlReplication));
// The file-system table is checked for any agent type because its builder writes for every type it
// is given except the skipped one.
static_assert(rulesFit(kDBSiteReplication) && anyAgentFits(kFSSiteReplication));

// The other agent types write the first phases of the virtual server's table, and every edit
// falls within them.
constexpr bool otherAgentsFit() {
  // Keeps the first kSiteReplicationOtherAgentsLastPhase rows, five of the six, which is the row
  // set every agent type other than the virtual server gets.
  const std::span<const PhaseRow> written =
      std::span(kSiteReplicationPhases).first(static_cast<std::size_t>(kSiteReplicationOtherAgentsLastPhase));
  // Row i must carry phase i + 1, so position and phase number agree for these five rows before
  // any edit is checked against them.
  for (std::size_t i = 0; i < written.size(); ++i)
    if (written[i].phase != static_cast<int>(i) + 1) return false;
  for (const AgentRule& rule : kSiteReplicationOtherAgentRules)
    if (!editsFit(written, rule.edits.items())) return false;
  return editsFit(written, kSiteReplicationOtherAgents.items()) && writableInOrder(kSiteReplicationPhases);
}
static_assert(otherAgentsFit());

// The virtual server gets all six rows as listed. Any other type gets rows 1 to 5, then the shared
// edits, then each rule naming it in table order, later edits replacing earlier ones. For type 13,
// phase 2's restart becomes {1, 2, 10, 1200}, then {0, 0, 0, 0} with pre 0, and phase 4's type
// becomes 0.
std::vector<PhaseRow> siteReplicationPhases(int agentType) {
  if (agentType == KQ_APP_VIRTUAL_SERVER)
    return {std::begin(kSiteReplicationPhases), std::end(kSiteReplicationPhases)};
  std::vector<PhaseRow> rows(std::begin(kSiteReplicationPhases),
                             std::begin(kSiteReplicationPhases) + kSiteReplicationOtherAgentsLastPhase);
  applyEdits(rows, kSiteReplicationOtherAgents.items());
  for (const AgentRule& rule : kSiteReplicationOtherAgentRules)
    if (contains(rule.agents.items(), agentType)) applyEdits(rows, rule.edits.items());
  return rows;
}

}  // namespace
}  // namespace site_replication_rows

using namespace site_replication_rows;

// Copies the template row and sets its agent type to the given one, so the row is written under
// whatever type arrives, with the phases siteReplicationPhases builds for that same type.
int PopulateAppConf::populateSiteReplication(KQAppType app) {
  OperationRow op = kSiteReplicationOperation;
  op.agentType = app;
  return writeOperation(*this, op, siteReplicationPhases(app));
}

// The guards: the agent types they skip get no row and let their dispatcher go on.
int PopulateAppConf::populateFSSiteReplication(KQAppType app) {
  if (contains(kFSSiteReplicationSkipped, app)) return 1;
  return writeAnyAgentOperation(*this, kFSSiteReplication, app);
}

int PopulateAppConf::populateDBSiteReplication(KQAppType app) {
  if (contains(kDBSiteReplicationSkipped, app)) return 1;
  return writeListedOperation(*this, kDBSiteReplication, app);
}

int PopulateAppConf::populateOracleSiteReplication(KQAppType app) {
  return writeListedOperation(*this, kOracleSiteReplication, app);
}

int PopulateAppConf::populateDB2SiteReplication(KQAppType app) {
  return writeListedOperation(*this, kDB2SiteReplication, app);
}

int PopulateAppConf::populatePostGreSqlReplication(KQAppType app) {
  return writeListedOperation(*this, kPostGreSqlReplication, app);
}
