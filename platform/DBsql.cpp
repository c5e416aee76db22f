// The SQLite helpers: preparing, binding and stepping with the library's result codes, and
// plain identifiers checked and quoted.
#include "platform/DBsql.h"

#include <cstring>

#include "platform/DBresult.h"

// The code comes from the extended error code, mapped by dbSqliteResult. Both the code and the
// message describe the connection's most recent failure, so this must be called before any other
// call on db.
int dbFailure(sqlite3* db, std::string& why) {
  why = sqlite3_errmsg(db);
  return dbSqliteResult(sqlite3_extended_errcode(db));
}

bool dbOnlyBlankSql(const char* text) {
  const char* p = text;
  while (*p != '\0') {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p != '\0' && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      const char* end = std::strstr(p + 2, "*/");
      if (end == nullptr) return true;
      p = end + 2;
    } else {
      return false;
    }
  }
  return true;
}

int dbPrepare(sqlite3* db, const std::string& sql, DBstmtPtr& stmt, std::string& why) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  // The byte count passed includes the NUL terminator that c_str() provides.
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()) + 1, &raw, &tail) != SQLITE_OK) {
    return dbFailure(db, why);
  }
  stmt.reset(raw);
  // A null statement means the text held only blanks or comments, and a non-blank tail means a
  // second statement. Both are refused: "SELECT 1; SELECT 2" fails with DB_ERR_BAD_CONDITION.
  if (raw == nullptr || (tail != nullptr && !dbOnlyBlankSql(tail))) {
    stmt.reset();
    why = "not exactly one statement";
    return DB_ERR_BAD_CONDITION;
  }
  return DB_OK;
}

int dbBindValue(sqlite3_stmt* stmt, int index, const DBvalue& value) {
  if (const long long* i = std::get_if<long long>(&value)) return sqlite3_bind_int64(stmt, index, *i);
  if (const double* d = std::get_if<double>(&value)) return sqlite3_bind_double(stmt, index, *d);
  if (const std::string* s = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the string need not outlive
    // the call.
    return sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  // A monostate binds as NULL.
  return sqlite3_bind_null(stmt, index);
}

int dbBindPositional(sqlite3_stmt* stmt, const std::vector<DBvalue>& values, std::string& why) {
  int count = sqlite3_bind_parameter_count(stmt);
  for (int index = 1; index <= count; ++index) {
    const char* name = sqlite3_bind_parameter_name(stmt, index);
    // ?NNN parameters have names beginning with '?', and a bare ? has no name; :a, @a and $a are
    // refused. Example: a statement using ?1 and ?3 has a count of 3 and needs three values. Extra
    // values are ignored.
    if (name != nullptr && name[0] != '?') {
      why = std::string("named parameter ") + name + " has no value";
      return DB_ERR_MISSING_INPUT;
    }
    if (static_cast<size_t>(index) > values.size()) {
      why = "parameter ?" + std::to_string(index) + " has no value";
      return DB_ERR_MISSING_INPUT;
    }
    if (int rc = dbBindValue(stmt, index, values[static_cast<size_t>(index) - 1]); rc != SQLITE_OK) {
      why = sqlite3_errstr(rc);
      return dbSqliteResult(rc);
    }
  }
  return DB_OK;
}

DBvalue dbColumnValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, column);
    case SQLITE_NULL: return std::monostate{};
    default: {
      // A BLOB also takes this path and is read as text. The byte count is read after
      // sqlite3_column_text so it measures the text form.
      const unsigned char* text = sqlite3_column_text(stmt, column);
      int size = sqlite3_column_bytes(stmt, column);
      return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    }
  }
}

// Rows produced on the way are discarded; anything but SQLITE_DONE is reported through dbFailure.
int dbStepToEnd(sqlite3* db, sqlite3_stmt* stmt, std::string& why) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) return dbFailure(db, why);
  return DB_OK;
}

bool dbIsPlainIdentifier(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  if (name[0] >= '0' && name[0] <= '9') return false;
  for (char c : name) {
    // Only ASCII letters, digits and '_' pass, whatever the locale.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Double quotes are added with no escaping, which suits names that passed dbIsPlainIdentifier and
// so hold no quote.
std::string dbQuoteIdentifier(const std::string& name) { return "\"" + name + "\""; }
