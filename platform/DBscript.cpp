// Running cursor batches and procedure bodies: split into statements, @variables and inputs
// bound, and the result statement left prepared.
#include "platform/DBscript.h"

#include <cctype>
#include <map>

#include "platform/DBresult.h"

namespace {

// Only space, tab, carriage return and line feed count as blanks here, and text made of nothing
// but those becomes "".
std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Each char is cast to unsigned char before tolower, because passing a negative char value to
// tolower is undefined.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Splits at line feeds and ';' outside quotes; drops "--" comments.
std::vector<std::string> splitStatements(const std::string& batch) {
  std::vector<std::string> pieces;
  std::string current;
  // This holds the closing character the scan is waiting for: ' and " close themselves, and '['
  // waits for ']'. A doubled quote such as 'it''s' closes the string and reopens it at once, so
  // the whole string stays intact.
  char quote = '\0';
  for (size_t i = 0; i < batch.size(); ++i) {
    char c = batch[i];
    // Inside quotes every character is kept, line feeds and ';' included, so a quoted string or
    // bracketed name may span several lines.
    if (quote != '\0') {
      current += c;
      if (c == quote) quote = '\0';
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '[') {
      quote = ']';
    } else if (c == '-' && i + 1 < batch.size() && batch[i + 1] == '-') {
      while (i < batch.size() && batch[i] != '\n') ++i;
      // The scan stops on the comment's line feed, or at the end of the batch. Treating that point
      // as a line feed ends the current piece just as a line break would.
      c = '\n';
    }
    if (c == '\n' || c == ';') {
      pieces.push_back(trim(current));
      current.clear();
      continue;
    }
    current += c;
  }
  // The text after the last terminator is a piece too; empty pieces from blank lines or ";;" are
  // dropped below.
  pieces.push_back(trim(current));
  std::vector<std::string> statements;
  for (std::string& piece : pieces) {
    if (!piece.empty()) statements.push_back(std::move(piece));
  }
  return statements;
}

// Reads "@name" at p; returns the name without '@', "" when there is none.
std::string readVariable(const std::string& text, size_t& p) {
  // Example: at "@total = 1" this returns "total" and leaves p on the space. A lone "@" returns ""
  // but still moves p past it.
  if (p >= text.size() || text[p] != '@') return "";
  size_t start = ++p;
  while (p < text.size() && isNameChar(text[p])) ++p;
  return text.substr(start, p - start);
}

void skipBlanks(const std::string& text, size_t& p) {
  while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])) != 0) ++p;
}

// The word comes back lowercased. It is "" and p does not move when p is not on a letter, digit or
// '_'.
std::string firstWord(const std::string& text, size_t& p) {
  size_t start = p;
  while (p < text.size() && isNameChar(text[p])) ++p;
  return lower(text.substr(start, p - start));
}

enum class Kind { skip, declare, assign, sql };

struct Statement {
  Kind kind;
  std::string text;
  std::vector<std::string> names;  // declared variables, or the assigned one
  std::string expression;          // of an assignment
};

int classify(const std::string& text, Statement& out, std::string& why) {
  // Anything not recognised below stays plain SQL, including a SET that is neither an assignment
  // nor a clean option switch.
  out = Statement{Kind::sql, text, {}, {}};
  size_t p = 0;
  std::string word = firstWord(text, p);
  skipBlanks(text, p);
  if (word == "set" && p < text.size() && text[p] == '@') {
    std::string name = readVariable(text, p);
    skipBlanks(text, p);
    if (name.empty() || p >= text.size() || text[p] != '=') {
      why = "malformed assignment: " + text;
      return DB_ERR_BAD_BATCH;
    }
    out.kind = Kind::assign;
    out.names.push_back(lower(name));
    // Example: "SET @n = 1 + 2" gives names {"n"} and expression "1 + 2"; the variable name is
    // lowercased so lookups ignore case.
    out.expression = trim(text.substr(p + 1));
    if (out.expression.empty()) {
      why = "assignment without a value: " + text;
      return DB_ERR_BAD_BATCH;
    }
    return DB_OK;
  }
  if (word == "set") {
    std::string option = firstWord(text, p);
    skipBlanks(text, p);
    std::string state = firstWord(text, p);
    skipBlanks(text, p);
    // Only the exact form "SET <word> ON|OFF" with nothing after it is skipped. "SET NOCOUNT ON"
    // gives option "nocount" and state "on" with p at the end, so it is skipped. "SET NOCOUNT ON
    // x" still runs as SQL.
    if (!option.empty() && (state == "on" || state == "off") && p == text.size()) out.kind = Kind::skip;
    return DB_OK;
  }
  if (word == "declare") {
    out.kind = Kind::declare;
    while (true) {
      std::string name = readVariable(text, p);
      if (name.empty()) {
        why = "malformed declaration: " + text;
        return DB_ERR_BAD_BATCH;
      }
      out.names.push_back(lower(name));
      // The type is not kept: SQLite values carry their own.
      int depth = 0;
      // This walks past the type to the next top-level comma. Parenthesis depth keeps the comma in
      // "decimal(10,2)" from splitting the declaration, and an '=' at depth 0 means an
      // initializer, which is refused.
      while (p < text.size() && !(depth == 0 && text[p] == ',')) {
        if (text[p] == '(') ++depth;
        if (text[p] == ')') --depth;
        if (text[p] == '=' && depth == 0) {
          why = "declaration with a value: " + text;
          return DB_ERR_BAD_BATCH;
        }
        ++p;
      }
      // Example: "DECLARE @a int, @b decimal(10,2)" yields names {"a","b"}. A trailing comma
      // leaves no '@' and fails as malformed.
      if (p == text.size()) return DB_OK;
      ++p;
      skipBlanks(text, p);
    }
  }
  return DB_OK;
}

using Variables = std::map<std::string, DBvalue>;

int bindVariables(sqlite3_stmt* stmt, const Variables& variables, std::string& why) {
  int count = sqlite3_bind_parameter_count(stmt);
  for (int index = 1; index <= count; ++index) {
    const char* name = sqlite3_bind_parameter_name(stmt, index);
    // SQLite reports a parameter's name with its prefix, and a bare "?" has no name, so ?, :x and
    // $x parameters are all refused here.
    if (name == nullptr || name[0] != '@') {
      why = "only @variables may be parameters of a batch";
      return DB_ERR_BAD_BATCH;
    }
    // Lookup ignores case, because the stored names were lowercased. A declared but unset variable
    // holds monostate and binds as NULL.
    auto it = variables.find(lower(name + 1));
    if (it == variables.end()) {
      why = std::string("Must declare the scalar variable \"") + name + "\"";
      return DB_ERR_BAD_BATCH;
    }
    if (int rc = dbBindValue(stmt, index, it->second); rc != SQLITE_OK) {
      why = sqlite3_errstr(rc);
      return dbSqliteResult(rc);
    }
  }
  return DB_OK;
}

int prepareBound(sqlite3* db, const std::string& sql, const Variables& variables, DBstmtPtr& stmt, std::string& why) {
  int rc = dbPrepare(db, sql, stmt, why);
  // A text that is not exactly one statement is reported as a bad batch, so the caller sees a
  // batch fault rather than a condition fault.
  if (rc == DB_ERR_BAD_CONDITION) rc = DB_ERR_BAD_BATCH;
  if (rc != DB_OK) return rc;
  return bindVariables(stmt.get(), variables, why);
}

}  // namespace

int dbRunBatch(sqlite3* db, const std::string& batch, DBstmtPtr& result, std::string& why) {
  result.reset();
  std::vector<Statement> statements;
  // Every statement is classified before any runs, so a malformed line fails the batch without
  // side effects in the database.
  for (const std::string& text : splitStatements(batch)) {
    Statement statement;
    if (int rc = classify(text, statement, why); rc != DB_OK) return rc;
    statements.push_back(std::move(statement));
  }
  // The result is the last plain SQL statement; when the batch has none, resultIndex equals size
  // and the checks below do nothing.
  size_t resultIndex = statements.size();
  for (size_t i = 0; i < statements.size(); ++i) {
    if (statements[i].kind == Kind::sql) resultIndex = i;
  }
  for (size_t i = resultIndex + 1; i < statements.size(); ++i) {
    if (resultIndex < statements.size() && statements[i].kind != Kind::skip) {
      why = "statement after the result: " + statements[i].text;
      return DB_ERR_BAD_BATCH;
    }
  }

  Variables variables;
  for (size_t i = 0; i < statements.size() && i <= resultIndex; ++i) {
    const Statement& statement = statements[i];
    switch (statement.kind) {
      case Kind::skip:
        break;
      case Kind::declare:
        // Declaring a variable again resets it to NULL.
        for (const std::string& name : statement.names) variables[name] = std::monostate{};
        break;
      case Kind::assign: {
        if (variables.find(statement.names[0]) == variables.end()) {
          why = "Must declare the scalar variable \"@" + statement.names[0] + "\"";
          return DB_ERR_BAD_BATCH;
        }
        DBstmtPtr stmt;
        // The expression is evaluated as "SELECT expr" with the variables bound so far. Only the
        // first column of the first row is kept, and no row at all sets the variable to NULL.
        if (int rc = prepareBound(db, "SELECT " + statement.expression, variables, stmt, why); rc != DB_OK) return rc;
        int step = sqlite3_step(stmt.get());
        if (step == SQLITE_ROW) {
          variables[statement.names[0]] = dbColumnValue(stmt.get(), 0);
        } else if (step == SQLITE_DONE) {
          variables[statement.names[0]] = std::monostate{};
        } else {
          return dbFailure(db, why);
        }
        break;
      }
      case Kind::sql: {
        DBstmtPtr stmt;
        if (int rc = prepareBound(db, statement.text, variables, stmt, why); rc != DB_OK) return rc;
        // The result statement is handed back prepared and bound but not stepped. Earlier SQL
        // statements run to completion and their rows are discarded.
        if (i == resultIndex) {
          result = std::move(stmt);
          return DB_OK;
        }
        if (int rc = dbStepToEnd(db, stmt.get(), why); rc != DB_OK) return rc;
        break;
      }
    }
  }
  // This is reached only when the batch holds no SQL statement, and result stays null.
  return DB_OK;
}

int dbRunProcedure(sqlite3* db, const std::string& body, const std::vector<DBvalue>& inputs, DBstmtPtr& result,
                   std::string& why) {
  result.reset();
  const char* p = body.c_str();
  while (true) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    // SQLite's tail pointer walks the body one statement at a time. Each statement is bound from
    // the same inputs, so ?1 means the same value in every statement.
    if (sqlite3_prepare_v2(db, p, -1, &raw, &tail) != SQLITE_OK) return dbFailure(db, why);
    // An empty body, or one holding only comments, returns DB_OK with a null result.
    if (raw == nullptr) return DB_OK;
    DBstmtPtr stmt(raw);
    if (int rc = dbBindPositional(stmt.get(), inputs, why); rc != DB_OK) return rc;
    // A statement followed only by blanks, ';' or comments is the last one and becomes the result.
    if (tail == nullptr || dbOnlyBlankSql(tail)) {
      result = std::move(stmt);
      return DB_OK;
    }
    if (int rc = dbStepToEnd(db, stmt.get(), why); rc != DB_OK) return rc;
    p = tail;
  }
}
