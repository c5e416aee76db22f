#pragma once
// Where each column of a binding's row structure lives, from its definition string and
// column-list text, and the moves of one row between SQLite and that structure.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A timestamp the database can hold: a real date of the years 1 to 9999, a time from 00:00:00
// to 23:59:59 and a fraction of at most 999999999 nanoseconds. Values are checked by this one
// rule when they are bound and when they are read back.
bool dbTimestampIsValid(int year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
                        unsigned fraction);

// Timestamps travel as "YYYY-MM-DD hh:mm:ss", with ".fffffffff" when the fraction is set.
std::string dbTimestampText(int year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
                            unsigned fraction);

struct DBcolumn {
  char token;          // i, b, x, f, t, s or u
  size_t bufferSize;   // N of sN/uN (counting the NUL); 0 for a heap text or a number
  size_t offset;       // byte offset in the row structure
  std::string name;
};

class DBrowLayout {
 public:
  // Parses "i|s33|x|" and "a, b, c"; fails when either is malformed or their counts differ.
  bool build(const char* definition, const std::string& columnList, std::string& why);
  const std::vector<DBcolumn>& columns() const { return m_columns; }
  bool empty() const { return m_columns.empty(); }
  // Index of the named column, -1 when absent.
  int find(const std::string& name) const;

  // Copies the current result row into the structure: numbers checked against their member's
  // range, texts cut to their buffer and always terminated, heap texts replaced. Indicators,
  // when given, get -1 for NULL, else the value's full length in bytes.
  int readRow(sqlite3_stmt* stmt, void* row, long long* indicators, std::string& why) const;
  // Binds column c of the structure to parameter index; a fixed text is read no further than
  // its buffer and a cleared timestamp goes in as NULL. DB_OK, DB_ERR_VALUE_RANGE for a
  // timestamp that is not one (see dbTimestampIsValid), or the SQLite failure.
  int bindColumn(sqlite3_stmt* stmt, int index, const void* row, size_t column, std::string& why) const;

 private:
  // The SQLite result of binding one number or text member.
  static int bindMember(sqlite3_stmt* stmt, int index, const DBcolumn& column, const char* member);

  std::vector<DBcolumn> m_columns;
};
