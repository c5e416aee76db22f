// Operations of the MySQL agent (104) and the PostgreSQL agent (125): backup, restore, snap
// backup, and MySQL's third-party backup.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/MySQLPostgreSQLTables.h"
#include "jobmanager/populateappconf.h"

namespace mysql_postgresql_rows {
namespace {

// Agent types 104 and 125 write the same seven restore phases with no per-agent rules; only the
// operation row, with its name, differs.
constexpr OperationTable kDatabaseRst{kDatabaseRstOperations, kDatabaseRstPhases, {}};
// The one rule replaces phase 3's program for agent type 125 with prg024.exe, the program of its
// own backup's phase 6, while 104 keeps prg014.exe.
constexpr OperationTable kDatabaseSnapBkp{kDatabaseSnapBkpOperations, kDatabaseSnapBkpPhases, kDatabaseSnapBkpRules};
static_assert(rulesFit(kDatabaseRst) && rulesFit(kDatabaseSnapBkp));
// The single-agent phase tables have no rules and are written whole, so they are checked on their
// own here.
static_assert(writableInOrder(kMySQLBkpPhases) && writableInOrder(kPostGreSqlBkpPhases) &&
              writableInOrder(kMySQL3rdPartyBkpPhases));

}  // namespace
}  // namespace mysql_postgresql_rows

using namespace mysql_postgresql_rows;

// The operation row is written directly, with no lookup by agent type.
int PopulateAppConf::populateMySQLBkp() { return writeOperation(*this, kMySQLBkpOperation, kMySQLBkpPhases); }

int PopulateAppConf::populateMySQLRst() { return writeListedOperation(*this, kDatabaseRst, KQ_APP_MYSQL); }

int PopulateAppConf::populateMySQLSnapBkp() { return writeListedOperation(*this, kDatabaseSnapBkp, KQ_APP_MYSQL); }

int PopulateAppConf::populateMySQL3rdPartyBkp() {
  return writeOperation(*this, kMySQL3rdPartyBkpOperation, kMySQL3rdPartyBkpPhases);
}

int PopulateAppConf::populatePostGreSqlBkp() {
  return writeOperation(*this, kPostGreSqlBkpOperation, kPostGreSqlBkpPhases);
}

// Writes the same restore table as populateMySQLRst; only the agent type passed selects which
// operation row is written.
int PopulateAppConf::populatePostGreSqlRst() { return writeListedOperation(*this, kDatabaseRst, KQ_APP_POSTGRESQL); }

int PopulateAppConf::populatePostGreSqlSnapBkp() {
  return writeListedOperation(*this, kDatabaseSnapBkp, KQ_APP_POSTGRESQL);
}
