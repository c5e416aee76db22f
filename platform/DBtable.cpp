// A binding wrapper's work: conditions, selects, procedure and batch calls, row reads, inserts
// and deletes, each failure kept with its code and text.
#include "platform/DBtable.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/DBscript.h"
#include "platform/DBtran.h"

bool DBtable::b_newDBBase = true;
FXCriticalSection DBtable::DBCriticalSection;

namespace {

// Room for a call or batch text when no size check was made.
constexpr unsigned long kMaxCallText = 1UL << 20;

// Procedure bodies are stored by name in KQProcedure, and ?1 is bound to the wrapper's name.
const char* const kProcedureLookup = "SELECT body FROM KQProcedure WHERE name = ?1";

// A values clause is integers separated by commas and nothing else; it never reaches SQL text.
bool parseValuesClause(const std::string& text, std::vector<DBvalue>& values, std::string& why) {
  values.clear();
  // An empty clause means no inputs at all.
  if (text.empty()) return true;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Items are not trimmed, so "1, 2" fails on " 2". Example: "3,-4" gives {3, -4}. A lone "-",
    // an empty item from "1," and "99999999999999999999" (ERANGE) all fail.
    size_t digits = !item.empty() && item[0] == '-' ? 1 : 0;
    bool ok = item.size() > digits && item.find_first_not_of("0123456789", digits) == std::string::npos;
    if (ok) {
      errno = 0;
      long long value = std::strtoll(item.c_str(), nullptr, 10);
      ok = errno != ERANGE;
      values.emplace_back(value);
    }
    if (!ok) {
      why = "values clause item \"" + item + "\" is not an integer";
      values.clear();
      return false;
    }
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// DB_OK with the input's value; DB_ERR_VALUE_RANGE for a timestamp that is not one, which is
// never passed on; DB_ERR_MISSING_INPUT for a value of unknown type.
int inputValue(const KQDBDataTypeBase* input, DBvalue& value, std::string& why) {
  // A null input binds as NULL whatever its type.
  if (input->isInternalNull()) {
    value = std::monostate{};
    return DB_OK;
  }
  // The type code tells the value class (one class per code).
  switch (input->getDataType()) {
    case 1: value = static_cast<long long>(static_cast<const KQDBInt*>(input)->getValue()); return DB_OK;
    case 2: value = static_cast<double>(static_cast<const KQDBFloat*>(input)->getValue()); return DB_OK;
    case 4: value = static_cast<const KQDBInt64*>(input)->getValue(); return DB_OK;
    case 5: {
      const KQTIMESTAMP_STRUCT& ts = static_cast<const KQDB_datetime*>(input)->getValue();
      if (!dbTimestampIsValid(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, ts.fraction)) {
        why = "timestamp input is not a timestamp";
        return DB_ERR_VALUE_RANGE;
      }
      // A checked timestamp travels as text in the "YYYY-MM-DD hh:mm:ss[.fffffffff]" form.
      value = dbTimestampText(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, ts.fraction);
      return DB_OK;
    }
    case 6: value = static_cast<const KQDB_string*>(input)->getValue(); return DB_OK;
    default: why = "input of unknown type"; return DB_ERR_MISSING_INPUT;
  }
}

// "a, b DESC" -> "\"a\", \"b\" DESC"; false when an item is anything else.
bool orderBySql(const std::string& text, std::string& sql) {
  sql.clear();
  size_t start = 0;
  // Each comma-separated item must be one plain identifier, optionally followed by ASC or DESC in
  // any case. Example: "a, b desc" becomes "\"a\", \"b\" DESC". An empty item, as in "a,", fails.
  // The loop ends once start passes size after the last item.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string item = text.substr(start, comma - start);
    std::vector<std::string> words;
    size_t p = 0;
    while (p < item.size()) {
      size_t begin = item.find_first_not_of(" \t", p);
      if (begin == std::string::npos) break;
      size_t end = item.find_first_of(" \t", begin);
      if (end == std::string::npos) end = item.size();
      words.push_back(item.substr(begin, end - begin));
      p = end;
    }
    if (words.empty() || words.size() > 2 || !dbIsPlainIdentifier(words[0])) return false;
    if (!sql.empty()) sql += ", ";
    sql += dbQuoteIdentifier(words[0]);
    if (words.size() == 2) {
      std::string direction = words[1];
      for (char& c : direction) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (direction != "ASC" && direction != "DESC") return false;
      sql += " " + direction;
    }
    start = comma + 1;
  }
  return true;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// The call-text room starts at the 1 MiB maximum (1048576) until querySizeCheck lowers it.
DBtable::DBtable(const char* name, int flag, DBtran* tran)
    : m_tran(tran), m_name(name != nullptr ? name : ""), m_flag(flag), m_callRoom(kMaxCallText) {}

DBtable::~DBtable() {
  // The object leaves the transaction's list, drops its connection and deletes the inputs it owns.
  // After releaseTran, m_registeredTran is null and the transaction is not called.
  if (m_registeredTran != nullptr) m_registeredTran->removeObject(this);
  m_conn.detach();
  ClearBoundInputs();
}

void DBtable::releaseTran() {
  m_conn.detach();
  m_registeredTran = nullptr;
  m_tran = nullptr;
}

int DBtable::fail(int code, const std::string& detail) {
  m_lastError = code;
  m_lastErrorDetail = detail;
  return code;
}

// The returned pointer stays valid only until the next getErrorStr call, which rewrites
// m_errorText. The detail is added only when code is the last recorded failure.
const char* DBtable::getErrorStr(int code) {
  m_errorText = dbResultText(code);
  if (code == m_lastError && !m_lastErrorDetail.empty()) m_errorText += ": " + m_lastErrorDetail;
  return m_errorText.c_str();
}

int DBtable::vsetWhere(const char* format, va_list args) {
  // The result and its reason are kept, so a bad condition also fails the next select or delete.
  m_whereResult = dbFormatCondition(format, args, 1, m_where, m_whereWhy);
  return m_whereResult;
}

int DBtable::setWhere(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int rc = vsetWhere(format, args);
  va_end(args);
  return rc;
}

int DBtable::setWhere(char* format, ...) {
  va_list args;
  va_start(args, format);
  int rc = vsetWhere(format, args);
  va_end(args);
  return rc;
}

void DBtable::setOrderBy(const char* orderBy) { m_orderBy = orderBy != nullptr ? orderBy : ""; }

void DBtable::setTop(int n) { m_top = n; }

void DBtable::setIsolationType(unsigned level) { m_isolationLevel = level; }

int DBtable::bindRow(void* row, const char* definition) {
  // Any open cursor is closed first, because it was read with the old layout. The column names
  // come from m_columnList, and on failure the binding stays marked bad with its reason.
  m_conn.closeCursor();
  m_row = row;
  m_bindResult = DB_ERR_BAD_BINDING;
  if (row == nullptr) {
    m_bindWhy = "no row structure";
  } else if (m_layout.build(definition, m_columnList, m_bindWhy)) {
    m_bindResult = DB_OK;
    m_bindWhy.clear();
  }
  return m_bindResult;
}

void DBtable::unbindRow() {
  m_conn.closeCursor();
  m_row = nullptr;
  m_bindResult = DB_ERR_BAD_BINDING;
  m_bindWhy = "row released";
}

int DBtable::ready() {
  // Registration is checked first, then the binding, then the table name, and the first failure is
  // the one recorded.
  if (m_registeredTran == nullptr || db() == nullptr) {
    return fail(DB_ERR_NOT_REGISTERED, m_tran == nullptr ? "built without a transaction" : "");
  }
  if (m_bindResult != DB_OK) return fail(m_bindResult, m_bindWhy);
  if (!dbIsPlainIdentifier(m_name)) return fail(DB_ERR_BAD_NAME, m_name);
  return DB_OK;
}

int DBtable::buildSelect(DBstmtPtr& stmt) {
  if (m_whereResult != DB_OK) return fail(m_whereResult, m_whereWhy);
  std::string sql = "SELECT ";
  for (size_t c = 0; c < m_layout.columns().size(); ++c) {
    if (c > 0) sql += ", ";
    sql += dbQuoteIdentifier(m_layout.columns()[c].name);
  }
  sql += " FROM " + dbQuoteIdentifier(m_name);
  std::vector<DBvalue> values = m_where.values;
  // The condition's values take ?1..?n, so LIMIT gets the next number. Example: a condition with
  // two values gives "LIMIT ?3" bound to m_top. A top of 0 or less adds no limit.
  if (!blank(m_where.sql)) sql += " WHERE " + m_where.sql;
  if (!blank(m_orderBy)) {
    std::string order;
    if (!orderBySql(m_orderBy, order)) return fail(DB_ERR_BAD_ORDER_BY, m_orderBy);
    sql += " ORDER BY " + order;
  }
  if (m_top > 0) {
    values.emplace_back(static_cast<long long>(m_top));
    sql += " LIMIT ?" + std::to_string(values.size());
  }
  std::string why;
  if (int rc = dbPrepare(db(), sql, stmt, why); rc != DB_OK) return fail(rc, why);
  if (int rc = dbBindPositional(stmt.get(), values, why); rc != DB_OK) return fail(rc, why);
  return DB_OK;
}

int DBtable::buildProcedure(DBstmtPtr& stmt) {
  std::vector<DBvalue> inputs;
  std::string why;
  // Inputs come from the bound input objects when m_inputsBound is set; otherwise they are parsed
  // from the call text as a values clause.
  if (m_inputsBound) {
    for (const KQDBDataTypeBase* input : m_boundInputs) {
      DBvalue value;
      if (int rc = inputValue(input, value, why); rc != DB_OK) return fail(rc, why);
      inputs.push_back(std::move(value));
    }
  } else if (m_callResult != DB_OK) {
    return fail(m_callResult, "");
  } else if (!parseValuesClause(m_callText, inputs, why)) {
    return fail(DB_ERR_BAD_VALUES, why);
  }

  DBstmtPtr lookup;
  if (int rc = dbPrepare(db(), kProcedureLookup, lookup, why); rc != DB_OK) return fail(rc, why);
  dbBindValue(lookup.get(), 1, DBvalue(m_name));
  int step = sqlite3_step(lookup.get());
  if (step == SQLITE_DONE) return fail(DB_ERR_NO_PROCEDURE, m_name);
  if (step != SQLITE_ROW) return fail(dbFailure(db(), why), why);
  // The body is copied before the lookup is finalized, because the column text belongs to the
  // statement.
  std::string body = reinterpret_cast<const char*>(sqlite3_column_text(lookup.get(), 0));
  lookup.reset();

  if (int rc = dbRunProcedure(db(), body, inputs, stmt, why); rc != DB_OK) return fail(rc, why);
  return DB_OK;
}

int DBtable::startQuery(DBstmtPtr& stmt) {
  if (int rc = ready(); rc != DB_OK) return rc;
  switch (m_kind) {
    case DB_KIND_TABLE:
      return buildSelect(stmt);
    case DB_KIND_PROCEDURE:
      return buildProcedure(stmt);
    case DB_KIND_CURSOR: {
      // A cursor runs its call text as a T-SQL batch and needs a successful CallDBsprintfWrapper
      // first.
      if (m_callResult != DB_OK) return fail(m_callResult, "");
      if (!m_callTextSet) return fail(DB_ERR_NO_CALL_TEXT, "");
      std::string why;
      if (int rc = dbRunBatch(db(), m_callText, stmt, why); rc != DB_OK) return fail(rc, why);
      return DB_OK;
    }
    default:
      return fail(DB_ERR_NOT_SUPPORTED, "kind " + std::to_string(m_kind));
  }
}

int DBtable::copyRow(sqlite3_stmt* stmt) {
  if (m_row == nullptr) return fail(DB_ERR_BAD_BINDING, "row released");
  std::string why;
  if (int rc = m_layout.readRow(stmt, m_row, m_conn.indicators(), why); rc != DB_OK) return fail(rc, why);
  return DB_OK;
}

int DBtable::openCursor() {
  m_conn.closeCursor();
  DBstmtPtr stmt;
  if (int rc = startQuery(stmt); rc != DB_OK) return rc;
  // The cursor takes ownership of the statement. DB_NODATA is passed on without being recorded as
  // a failure.
  int rc = m_conn.openCursor(stmt.release());
  if (rc != DB_OK && rc != DB_NODATA) return fail(rc, sqlite3_errmsg(db()));
  return rc;
}

int DBtable::fetchCursor(bool copy) {
  int rc = m_conn.nextRow();
  // With copy false the cursor moves on without touching the row structure.
  if (rc == DB_OK && copy) return copyRow(m_conn.cursor());
  if (rc == DB_ERR_NO_CURSOR) return fail(rc, "");
  if (rc != DB_OK && rc != DB_NODATA) return fail(rc, db() != nullptr ? sqlite3_errmsg(db()) : "");
  return rc;
}

void DBtable::closeCursor() { m_conn.closeCursor(); }

int DBtable::readOneRow() {
  DBstmtPtr stmt;
  if (int rc = startQuery(stmt); rc != DB_OK) return rc;
  // A batch or procedure with no result statement reads as no data. Only one step is taken, and
  // the statement is finalized on return.
  if (stmt == nullptr) return DB_NODATA;
  int step = sqlite3_step(stmt.get());
  if (step == SQLITE_DONE) return DB_NODATA;
  std::string why;
  if (step != SQLITE_ROW) return fail(dbFailure(db(), why), why);
  return copyRow(stmt.get());
}

int DBtable::nextRow(int* state) {
  if (state == nullptr) return fail(DB_ERR_NO_CURSOR, "no state given");
  // The caller keeps an int that starts at 0. The first call opens the cursor and sets it to 1;
  // the end of the rows or an error closes the cursor and resets it to 0, so the next call starts
  // over.
  if (*state == 0) {
    int rc = openCursor();
    if (rc != DB_OK) {
      m_conn.closeCursor();
      return rc;
    }
    *state = 1;
  }
  int rc = fetchCursor(true);
  if (rc != DB_OK) {
    m_conn.closeCursor();
    *state = 0;
  }
  return rc;
}

int DBtable::rowInsert(bool writeIdentity) {
  if (m_kind != DB_KIND_TABLE) return fail(DB_ERR_NOT_SUPPORTED, "insert into a " + m_description);
  if (int rc = ready(); rc != DB_OK) return rc;
  const std::vector<DBcolumn>& columns = m_layout.columns();

  // An identity column holding 0 is left to the database.
  int identity = !m_identityName.empty() && m_identityPtr != nullptr ? m_layout.find(m_identityName) : -1;
  // An int, bigint or x identity member holding 0 is left out, so the database assigns it. A
  // nonzero value, or a member of any other type, is inserted as given.
  if (identity >= 0) {
    const DBcolumn& column = columns[static_cast<size_t>(identity)];
    const char* member = static_cast<const char*>(m_row) + column.offset;
    long long current = 0;
    if (column.token == 'i') {
      int narrow;
      std::memcpy(&narrow, member, sizeof narrow);
      current = narrow;
    } else if (column.token == 'b' || column.token == 'x') {
      std::memcpy(&current, member, sizeof current);
    }
    if (current != 0 || column.bufferSize != 0 || std::strchr("ibx", column.token) == nullptr) identity = -1;
  }

  std::string names;
  std::string params;
  std::vector<size_t> bound;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (static_cast<int>(c) == identity) continue;
    if (!bound.empty()) {
      names += ", ";
      params += ", ";
    }
    bound.push_back(c);
    names += dbQuoteIdentifier(columns[c].name);
    params += "?" + std::to_string(bound.size());
  }
  std::string sql = "INSERT INTO " + dbQuoteIdentifier(m_name);
  // When the identity is the only column, nothing is bound and DEFAULT VALUES is used.
  sql += bound.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + params + ")";
  if (identity >= 0 && writeIdentity) sql += " RETURNING " + dbQuoteIdentifier(m_identityName);

  std::string why;
  DBstmtPtr stmt;
  if (int rc = dbPrepare(db(), sql, stmt, why); rc != DB_OK) return fail(rc, why);
  for (size_t k = 0; k < bound.size(); ++k) {
    if (int rc = m_layout.bindColumn(stmt.get(), static_cast<int>(k) + 1, m_row, bound[k], why); rc != DB_OK) {
      return fail(rc, why);
    }
  }
  int step = sqlite3_step(stmt.get());
  // A row comes back only with RETURNING. The new id is written into the member, narrowed to int
  // for an 'i' column, and the second step must then finish. Otherwise the code falls through to
  // the failure below.
  if (step == SQLITE_ROW) {
    long long id = sqlite3_column_int64(stmt.get(), 0);
    step = sqlite3_step(stmt.get());
    if (step == SQLITE_DONE) {
      const DBcolumn& column = columns[static_cast<size_t>(identity)];
      char* member = static_cast<char*>(m_row) + column.offset;
      if (column.token == 'i') {
        int narrow = static_cast<int>(id);
        std::memcpy(member, &narrow, sizeof narrow);
      } else {
        std::memcpy(member, &id, sizeof id);
      }
    }
  }
  if (step != SQLITE_DONE) return fail(dbFailure(db(), why), why);
  return DB_OK;
}

int DBtable::rowDelete() {
  if (m_kind != DB_KIND_TABLE) return fail(DB_ERR_NOT_SUPPORTED, "delete from a " + m_description);
  // Unlike ready, no row binding is required here, because nothing is read or written through the
  // row.
  if (m_registeredTran == nullptr || db() == nullptr) return ready();
  if (!dbIsPlainIdentifier(m_name)) return fail(DB_ERR_BAD_NAME, m_name);
  if (m_whereResult != DB_OK) return fail(m_whereResult, m_whereWhy);
  // A condition is required, so an unset or blank WHERE never deletes the whole table.
  if (blank(m_where.sql)) return fail(DB_ERR_NO_CONDITION, m_name);

  std::string why;
  DBstmtPtr stmt;
  if (int rc = dbPrepare(db(), "DELETE FROM " + dbQuoteIdentifier(m_name) + " WHERE " + m_where.sql, stmt, why);
      rc != DB_OK) {
    return fail(rc, why);
  }
  if (int rc = dbBindPositional(stmt.get(), m_where.values, why); rc != DB_OK) return fail(rc, why);
  if (int rc = dbStepToEnd(db(), stmt.get(), why); rc != DB_OK) return fail(rc, why);
  // A delete that matched no row returns DB_NODATA.
  return sqlite3_changes(db()) == 0 ? DB_NODATA : DB_OK;
}

int DBtable::BindInput(KQDBDataTypeBase* value) {
  if (value == nullptr) return fail(DB_ERR_MISSING_INPUT, "null input");
  // The table takes ownership of the input, which ClearBoundInputs deletes.
  m_boundInputs.push_back(value);
  return DB_OK;
}

void DBtable::ClearBoundInputs() {
  for (KQDBDataTypeBase* input : m_boundInputs) delete input;
  m_boundInputs.clear();
  m_inputsBound = false;
}

int DBtable::CallDBsprintfWrapper(const char* format, ...) {
  // The call state is reset first, so a failed call leaves no stale text behind for a later query.
  m_callText.clear();
  m_callTextSet = false;
  m_inputsBound = false;
  if (format == nullptr) {
    m_callResult = DB_ERR_NO_CALL_TEXT;
    return fail(m_callResult, "");
  }
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  // The length is measured on a copy of the argument list, because vsnprintf consumes the list it
  // is given. Example: with a room of 1000, a 1200-character text fails with "1200 characters,
  // room for 1000".
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0 || static_cast<unsigned long>(length) > m_callRoom) {
    va_end(args);
    m_callResult = DB_ERR_TEXT_TOO_LONG;
    return fail(m_callResult, std::to_string(length) + " characters, room for " + std::to_string(m_callRoom));
  }
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  m_callText.assign(buffer.data(), static_cast<size_t>(length));
  m_callTextSet = true;
  m_callResult = DB_OK;
  return DB_OK;
}

int DBtable::valuesClauseCheck(unsigned long length) { return querySizeCheck(length, false); }

// The room may be set to anything up to 1048576 characters, and the flag argument is ignored.
int DBtable::querySizeCheck(unsigned long length, bool) {
  if (length > kMaxCallText) return fail(DB_ERR_TEXT_TOO_LONG, std::to_string(length) + " characters asked for");
  m_callRoom = length;
  return DB_OK;
}

// A null table reports DB_ERR_NOT_REGISTERED; the other arguments are ignored.
int getOneRow(DBtable* table, bool, int, int) {
  if (table == nullptr) return DB_ERR_NOT_REGISTERED;
  return table->readOneRow();
}

// This forwards the caller's state int to nextRow; a null table reports DB_ERR_NOT_REGISTERED.
int getNextRow(DBtable* table, int* state, int, int) {
  if (table == nullptr) return DB_ERR_NOT_REGISTERED;
  return table->nextRow(state);
}
