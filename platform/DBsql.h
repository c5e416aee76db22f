#pragma once
// Small SQLite helpers of the database library (internal to platform/).
#include <sqlite3.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

// A value going to or coming from SQLite.
using DBvalue = std::variant<std::monostate, long long, double, std::string>;

struct DBstmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DBstmtPtr = std::unique_ptr<sqlite3_stmt, DBstmtFinalizer>;

// Result code of the connection's last failure; why gets SQLite's message.
int dbFailure(sqlite3* db, std::string& why);

// Prepares exactly one statement; text after it is refused, so nothing can ride along.
int dbPrepare(sqlite3* db, const std::string& sql, DBstmtPtr& stmt, std::string& why);

int dbBindValue(sqlite3_stmt* stmt, int index, const DBvalue& value);

// Binds ?1..?n from values by position; a statement that needs more values than given fails.
int dbBindPositional(sqlite3_stmt* stmt, const std::vector<DBvalue>& values, std::string& why);

DBvalue dbColumnValue(sqlite3_stmt* stmt, int column);

// True when the text holds only blanks, ';' and comments.
bool dbOnlyBlankSql(const char* text);

// Steps the statement to its end.
int dbStepToEnd(sqlite3* db, sqlite3_stmt* stmt, std::string& why);

// A name of one to 128 letters, digits or '_', not starting with a digit.
bool dbIsPlainIdentifier(const std::string& name);
std::string dbQuoteIdentifier(const std::string& name);
