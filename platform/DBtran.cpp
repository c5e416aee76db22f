// Opening the focused instance's database for a transaction, and the register of the tables
// that work in it.
#include "platform/DBtran.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/DBresult.h"
#include "platform/DBtable.h"
#include "platform/KQPlatformInfo.h"

namespace {

// A writer on another thread is waited for this long before the call fails as busy.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

DBtran::DBtran(bool) {
  std::optional<KQInstanceInfo> instance = kqstandin::focusedInstance();
  if (!instance || instance->databasePath.empty()) {
    m_openResult = DB_ERR_NO_CONNECTION;
    m_openMessage = "no focused installation instance with a database";
    return;
  }
  // The database must exist: a wrong path must not quietly create an empty one.
  int rc = sqlite3_open_v2(instance->databasePath.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    m_openResult = dbSqliteResult(rc);
    m_openMessage = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    sqlite3_close(m_db);
    m_db = nullptr;
    return;
  }
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
  // WAL lets readers of other transactions see the last commit while this one writes.
  execute("PRAGMA journal_mode=WAL");
  execute("PRAGMA synchronous=NORMAL");
}

DBtran::~DBtran() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (DBtable* table : m_tables) table->releaseTran();
    m_tables.clear();
  }
  if (m_db != nullptr) {
    if (inTransaction()) execute("ROLLBACK");
    sqlite3_close_v2(m_db);
  }
}

int DBtran::execute(const char* sql) {
  if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return dbSqliteResult(sqlite3_extended_errcode(m_db));
  }
  return DB_OK;
}

bool DBtran::inTransaction() const { return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0; }

int DBtran::startTran() {
  if (m_db == nullptr) return m_openResult;
  if (inTransaction()) return DB_ERR_TRAN_STATE;
  // Deferred: a read-only transaction never waits for a writer.
  return execute("BEGIN");
}

int DBtran::commitTran(bool) {
  if (m_db == nullptr) return m_openResult;
  if (!inTransaction()) return DB_ERR_TRAN_STATE;
  return execute("COMMIT");
}

int DBtran::rollbackTran() {
  if (m_db == nullptr) return m_openResult;
  if (!inTransaction()) return DB_ERR_TRAN_STATE;
  return execute("ROLLBACK");
}

void DBtran::addObject(DBtable* table) {
  if (table == nullptr) throw std::invalid_argument("DBtran::addObject: null table");
  if (m_db == nullptr) throw std::runtime_error("DBtran::addObject: no database connection: " + m_openMessage);
  std::lock_guard<std::mutex> lock(m_mutex);
  if (table->m_registeredTran == this) return;
  if (table->m_registeredTran != nullptr) {
    throw std::runtime_error("DBtran::addObject: " + table->getSqlName() + " belongs to another transaction");
  }
  m_tables.insert(table);
  table->m_registeredTran = this;
  table->m_conn.attach(m_db);
}

void DBtran::removeObject(DBtable* table) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_tables.erase(table);
  table->m_conn.detach();
  table->m_registeredTran = nullptr;
}

size_t DBtran::registeredCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tables.size();
}
