// Parsing a binding's definition string into its columns' places, and moving a row between
// SQLite and the row structure, timestamps and indicators included.
#include "platform/DBrowLayout.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Db/DB_DATETIME.h"
#include "platform/DBresult.h"
#include "platform/DBsql.h"

namespace {

// The bytes and alignment one definition token occupies in the caller's row struct; the computed
// offsets must match that struct, or readRow and bindColumn address the wrong bytes.
struct MemberShape {
  size_t size;
  size_t align;
};

// An s or u token with a size is an inline char array aligned to 1; without a size the member is a
// char* that holds text owned by the row.
MemberShape shapeOf(char token, size_t bufferSize) {
  switch (token) {
    case 'i': return {sizeof(int), alignof(int)};
    case 'b':
    case 'x': return {sizeof(long long), alignof(long long)};
    case 'f': return {sizeof(float), alignof(float)};
    case 't': return {sizeof(DB_DATETIME), alignof(DB_DATETIME)};
    default:  // s, u
      if (bufferSize > 0) return {bufferSize, 1};
      return {sizeof(char*), alignof(char*)};
  }
}

// Text that is entirely blanks or tabs becomes empty.
std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Accepts "Y-M-D" or "Y-M-D H:M:S" with an optional fraction; the second %n overwrites the first
// only when the time fields were read, and any characters left over cause a refusal.
bool parseTimestamp(const char* text, DB_DATETIME& ts) {
  int year = 0;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int used = 0;
  int fields = std::sscanf(text, "%d-%u-%u%n %u:%u:%u%n", &year, &month, &day, &used, &hour, &minute, &second, &used);
  if (fields != 3 && fields != 6) return false;
  uint32_t fraction = 0;
  const char* rest = text + used;
  if (fields == 6 && *rest == '.') {
    // Digits after the point, scaled to nanoseconds.
    uint32_t scale = 100000000;
    // Each digit is scaled to nanoseconds, so ".5" gives 500000000 and ".123" gives 123000000;
    // after nine digits the scale reaches 0, so further digits add nothing.
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest) {
      fraction += static_cast<uint32_t>(*rest - '0') * scale;
      scale /= 10;
    }
  }
  if (*rest != '\0' || !dbTimestampIsValid(year, month, day, hour, minute, second, fraction)) return false;
  tagTIMESTAMP_STRUCT value{static_cast<int16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day),
                            static_cast<uint16_t>(hour), static_cast<uint16_t>(minute),
                            static_cast<uint16_t>(second), fraction};
  ts = value;
  return true;
}

}  // namespace

// Years run from 1 to 9999 and February gets a 29th day only in leap years: 1900 is not a leap
// year because it divides by 100 but not by 400, while 2000 is.
bool dbTimestampIsValid(int year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
                        unsigned fraction) {
  static constexpr unsigned kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  unsigned lastDay = kDaysInMonth[month - 1] + (month == 2 && leapYear ? 1 : 0);
  return day <= lastDay && hour <= 23 && minute <= 59 && second <= 59 && fraction <= 999999999;
}

// The fraction is appended as nine digits only when it is non-zero, so 500000000 prints as
// ".500000000", which parseTimestamp reads back to the same value.
std::string dbTimestampText(int year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
                            unsigned fraction) {
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", year, month, day, hour, minute, second);
  if (fraction != 0 && n > 0) std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), ".%09u", fraction);
  return buffer;
}

// The column list is split on commas and each name is trimmed and checked; then each definition
// token, which must end in '|', gets an aligned offset, and the token count must equal the name
// count before names are attached.
bool DBrowLayout::build(const char* definition, const std::string& columnList, std::string& why) {
  m_columns.clear();
  if (definition == nullptr || *definition == '\0') {
    why = "empty definition string";
    return false;
  }
  std::vector<std::string> names;
  size_t start = 0;
  // The <= also yields a name after the last comma, so an empty list or a trailing comma produces
  // an empty name that goes through the same identifier check.
  while (start <= columnList.size()) {
    size_t comma = columnList.find(',', start);
    if (comma == std::string::npos) comma = columnList.size();
    names.push_back(trim(columnList.substr(start, comma - start)));
    start = comma + 1;
  }
  for (const std::string& name : names) {
    if (!dbIsPlainIdentifier(name)) {
      why = "column name \"" + name + "\" is not a plain identifier";
      return false;
    }
  }

  size_t offset = 0;
  const char* p = definition;
  while (*p != '\0') {
    char token = *p++;
    size_t bufferSize = 0;
    if (token == 's' || token == 'u') {
      while (*p >= '0' && *p <= '9') {
        bufferSize = bufferSize * 10 + static_cast<size_t>(*p - '0');
        // Stops growing an oversized size; the unread digit then fails the '|' check below.
        if (bufferSize > (1u << 30)) break;
        ++p;
      }
      // The last character read was a digit, so the size was written out as 0, as in "s0|"; a bare
      // "s|" instead leaves p[-1] as the token itself.
      if (p[-1] >= '0' && p[-1] <= '9' && bufferSize == 0) {
        why = "text buffer of size 0";
        return false;
      }
    } else if (std::strchr("ibxft", token) == nullptr) {
      why = std::string("unknown token '") + token + "'";
      return false;
    }
    if (*p != '|') {
      why = "token not followed by '|'";
      return false;
    }
    ++p;
    MemberShape shape = shapeOf(token, bufferSize);
    // Rounds the offset up to the member's alignment: with a 4-byte int and an 8-byte long long,
    // "i|x|" puts the int at 0 and the long long at 8.
    offset = (offset + shape.align - 1) / shape.align * shape.align;
    m_columns.push_back({token, bufferSize, offset, ""});
    offset += shape.size;
  }
  if (m_columns.size() != names.size()) {
    why = std::to_string(m_columns.size()) + " definition tokens for " + std::to_string(names.size()) + " columns";
    m_columns.clear();
    return false;
  }
  for (size_t i = 0; i < names.size(); ++i) m_columns[i].name = names[i];
  return true;
}

int DBrowLayout::find(const std::string& name) const {
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Columns are matched by position, so the query must select them in definition order; each
// indicator is -1 for NULL, otherwise the member's byte size or the text's length.
int DBrowLayout::readRow(sqlite3_stmt* stmt, void* row, long long* indicators, std::string& why) const {
  if (sqlite3_column_count(stmt) != static_cast<int>(m_columns.size())) {
    why = "result has " + std::to_string(sqlite3_column_count(stmt)) + " columns, the row " +
          std::to_string(m_columns.size());
    return DB_ERR_RESULT_SHAPE;
  }
  char* base = static_cast<char*>(row);
  for (size_t c = 0; c < m_columns.size(); ++c) {
    const DBcolumn& column = m_columns[c];
    int index = static_cast<int>(c);
    char* member = base + column.offset;
    bool isNull = sqlite3_column_type(stmt, index) == SQLITE_NULL;
    long long indicator = -1;
    switch (column.token) {
      case 'i': {
        long long value = isNull ? 0 : sqlite3_column_int64(stmt, index);
        // A value that does not fit an int is refused rather than truncated.
        if (value < INT_MIN || value > INT_MAX) {
          why = "column " + column.name + " holds " + std::to_string(value);
          return DB_ERR_VALUE_RANGE;
        }
        int narrow = static_cast<int>(value);
        std::memcpy(member, &narrow, sizeof narrow);
        if (!isNull) indicator = sizeof narrow;
        break;
      }
      case 'b':
      case 'x': {
        long long value = isNull ? 0 : sqlite3_column_int64(stmt, index);
        std::memcpy(member, &value, sizeof value);
        if (!isNull) indicator = sizeof value;
        break;
      }
      case 'f': {
        double value = isNull ? 0.0 : sqlite3_column_double(stmt, index);
        // A finite value larger in magnitude than this limit is refused; infinities and NaN go
        // straight to the cast.
        if (std::isfinite(value) && std::fabs(value) > 3.4028234663852886e38) {
          why = "column " + column.name + " holds " + std::to_string(value);
          return DB_ERR_VALUE_RANGE;
        }
        float narrow = static_cast<float>(value);
        std::memcpy(member, &narrow, sizeof narrow);
        if (!isNull) indicator = sizeof narrow;
        break;
      }
      case 't': {
        DB_DATETIME* ts = reinterpret_cast<DB_DATETIME*>(member);
        // Cleared first, so a NULL column leaves a cleared timestamp, which bindColumn writes back
        // as NULL.
        ts->clear();
        if (!isNull) {
          const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
          if (text == nullptr || !parseTimestamp(text, *ts)) {
            why = "column " + column.name + " is not a timestamp";
            return DB_ERR_VALUE_RANGE;
          }
          indicator = sizeof(tagTIMESTAMP_STRUCT);
        }
        break;
      }
      default: {  // s, u
        const char* text = isNull ? nullptr : reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        size_t length = text != nullptr ? static_cast<size_t>(sqlite3_column_bytes(stmt, index)) : 0;
        // The indicator keeps the full length even when the text is cut: with bufferSize 4,
        // "hello" stores "hel" and the indicator is 5.
        if (text != nullptr) indicator = static_cast<long long>(length);
        if (column.bufferSize > 0) {
          size_t copied = length < column.bufferSize - 1 ? length : column.bufferSize - 1;
          if (copied > 0) std::memcpy(member, text, copied);
          member[copied] = '\0';
        } else {
          // The member must hold null or a pointer from an earlier read, because the old text is
          // released with delete[] before being replaced.
          char* owned = nullptr;
          std::memcpy(&owned, member, sizeof owned);
          delete[] owned;
          owned = nullptr;
          if (text != nullptr) {
            owned = new char[length + 1];
            std::memcpy(owned, text, length);
            owned[length] = '\0';
          }
          std::memcpy(member, &owned, sizeof owned);
        }
        break;
      }
    }
    if (indicators != nullptr) indicators[c] = indicator;
  }
  return DB_OK;
}

// Timestamps are checked and converted to text here; every other member goes through bindMember,
// and SQLite result codes are mapped to library codes with the message in why.
int DBrowLayout::bindColumn(sqlite3_stmt* stmt, int index, const void* row, size_t c, std::string& why) const {
  const DBcolumn& column = m_columns[c];
  const char* member = static_cast<const char*>(row) + column.offset;
  int rc = SQLITE_OK;
  if (column.token == 't') {
    const DB_DATETIME* ts = reinterpret_cast<const DB_DATETIME*>(member);
    // A date of all zeros is how a cleared timestamp looks.
    if (ts->year == 0 && ts->month == 0 && ts->day == 0) {
      rc = sqlite3_bind_null(stmt, index);  // a cleared timestamp (no date) goes in as NULL
    } else if (!dbTimestampIsValid(ts->year, ts->month, ts->day, ts->hour, ts->minute, ts->second, ts->fraction)) {
      // Never stored: the reader would refuse it and stop every later read of the table there.
      why = "column " + column.name + " is not a timestamp";
      return DB_ERR_VALUE_RANGE;
    } else {
      rc = dbBindValue(stmt, index, DBvalue(dbTimestampText(ts->year, ts->month, ts->day, ts->hour, ts->minute,
                                                              ts->second, ts->fraction)));
    }
  } else {
    rc = bindMember(stmt, index, column, member);
  }
  if (rc == SQLITE_OK) return DB_OK;
  why = sqlite3_errstr(rc);
  return dbSqliteResult(rc);
}

// Returns SQLite's own result code; SQLITE_TRANSIENT makes SQLite copy the text, so the row may
// change after binding.
int DBrowLayout::bindMember(sqlite3_stmt* stmt, int index, const DBcolumn& column, const char* member) {
  switch (column.token) {
    case 'i': {
      int value;
      std::memcpy(&value, member, sizeof value);
      return sqlite3_bind_int(stmt, index, value);
    }
    case 'b':
    case 'x': {
      long long value;
      std::memcpy(&value, member, sizeof value);
      return sqlite3_bind_int64(stmt, index, value);
    }
    case 'f': {
      float value;
      std::memcpy(&value, member, sizeof value);
      return sqlite3_bind_double(stmt, index, static_cast<double>(value));
    }
    default: {  // s, u
      if (column.bufferSize > 0) {
        // At most bufferSize - 1 bytes are read, so a buffer with no terminator still binds.
        size_t length = strnlen(member, column.bufferSize - 1);
        return sqlite3_bind_text(stmt, index, member, static_cast<int>(length), SQLITE_TRANSIENT);
      }
      const char* owned = nullptr;
      std::memcpy(&owned, member, sizeof owned);
      // A null text pointer binds SQL NULL, the reverse of readRow storing null for a NULL column.
      if (owned == nullptr) return sqlite3_bind_null(stmt, index);
      return sqlite3_bind_text(stmt, index, owned, -1, SQLITE_TRANSIENT);
    }
  }
}
