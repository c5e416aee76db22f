// The client-property lookups in SQLite: the client row, then its newest virtual-node attribute.
#include "platform/ClientProperties.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>

#include "platform/DBresult.h"
#include "platform/DBsql.h"
#include "platform/DBtran.h"

namespace {

// Only whether a row comes back matters; the selected value is never read.
const char* const kClientExists = "SELECT 1 FROM APP_Client WHERE id = ?1";
// The newest row wins when the attribute was written more than once.
const char* const kVirtualAttribute =
    "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 ORDER BY id DESC LIMIT 1";

}  // namespace

// Keeps the code and its detail so that getErrorString can add the detail when asked about that
// same code, and returns the code so each failure path can be a single return statement.
int ClientProperties::fail(int code, const std::string& detail) {
  m_lastError = code;
  m_lastDetail = detail;
  return code;
}

int ClientProperties::isVirtualClient(bool& isVirtual, DBtran* tran) {
  // Cleared first so that every failure path below leaves isVirtual false.
  isVirtual = false;
  if (tran == nullptr) return fail(DB_ERR_NO_CONNECTION, "no transaction given");
  sqlite3* db = tran->connection();
  // The connection did not open, so the transaction's own open result and message are reported.
  if (db == nullptr) return fail(tran->openResult(), tran->openMessage());

  std::string why;
  DBstmtPtr client;
  if (int rc = dbPrepare(db, kClientExists, client, why); rc != DB_OK) return fail(rc, why);
  sqlite3_bind_int(client.get(), 1, m_clientId);
  int step = sqlite3_step(client.get());
  // No row means the client id is unknown, which is a different error from the query failing.
  if (step == SQLITE_DONE) return fail(DB_ERR_NO_CLIENT, "client id " + std::to_string(m_clientId));
  if (step != SQLITE_ROW) return fail(dbFailure(db, why), why);

  DBstmtPtr attribute;
  if (int rc = dbPrepare(db, kVirtualAttribute, attribute, why); rc != DB_OK) return fail(rc, why);
  sqlite3_bind_int(attribute.get(), 1, m_clientId);
  sqlite3_bind_text(attribute.get(), 2, kVirtualNodeAttribute, -1, SQLITE_STATIC);
  step = sqlite3_step(attribute.get());
  // The client exists but has no attribute row, so it is a physical node: the result is 0 and
  // isVirtual stays false.
  if (step == SQLITE_DONE) return 0;
  if (step != SQLITE_ROW) return fail(dbFailure(db, why), why);

  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(attribute.get(), 0));
  std::string value = text != nullptr ? text : "";
  char* end = nullptr;
  errno = 0;
  long long number = std::strtoll(value.c_str(), &end, 10);
  // The whole text must be a base-10 integer: "1" gives true and "0" gives false, while "", "yes"
  // and "1x" are refused; strtoll skips leading blanks, so " 1" is accepted.
  if (value.empty() || end == nullptr || *end != '\0' || errno == ERANGE) {
    return fail(DB_ERR_BAD_ATTRIBUTE, "\"" + value + "\" for client id " + std::to_string(m_clientId));
  }
  isVirtual = number != 0;
  return 0;
}

const char* ClientProperties::getErrorString(int code) {
  m_text = dbResultText(code);
  // The detail is added only when the code is the one recorded by the last fail and that detail is
  // not empty.
  if (code == m_lastError && !m_lastDetail.empty()) m_text += ": " + m_lastDetail;
  return m_text.c_str();
}
