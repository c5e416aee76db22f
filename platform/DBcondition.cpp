// Reading a condition's conversions and their arguments into typed bound parameters; one that
// cannot be a parameter refuses the whole condition.
#include "platform/DBcondition.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/DBresult.h"

namespace {

// The length modifier of a conversion; L is accepted only by the floating conversions, and both
// integer readers refuse it.
enum class Length { none, hh, h, l, ll, j, z, t, L };

// Reads the argument as the type the modifier promises, because va_arg must match the promoted
// type that was passed; hh and h arrive as int and are narrowed back, so 300 under %hhd becomes
// 44.
bool readSigned(Length length, va_list* ap, long long& value) {
  switch (length) {
    case Length::l: value = va_arg(*ap, long); break;
    case Length::ll: value = va_arg(*ap, long long); break;
    case Length::j: value = static_cast<long long>(va_arg(*ap, intmax_t)); break;
    case Length::z: value = static_cast<long long>(va_arg(*ap, ptrdiff_t)); break;
    case Length::t: value = static_cast<long long>(va_arg(*ap, ptrdiff_t)); break;
    case Length::hh: value = static_cast<signed char>(va_arg(*ap, int)); break;
    case Length::h: value = static_cast<short>(va_arg(*ap, int)); break;
    case Length::none: value = va_arg(*ap, int); break;
    case Length::L: return false;
  }
  return true;
}

// Unsigned values are kept as long long, so anything above LLONG_MAX is refused; %llu with
// ULLONG_MAX, for example, returns false.
bool readUnsigned(Length length, va_list* ap, long long& value) {
  unsigned long long raw = 0;
  switch (length) {
    case Length::l: raw = va_arg(*ap, unsigned long); break;
    case Length::ll: raw = va_arg(*ap, unsigned long long); break;
    case Length::j: raw = static_cast<unsigned long long>(va_arg(*ap, uintmax_t)); break;
    case Length::z: raw = va_arg(*ap, size_t); break;
    case Length::t: raw = static_cast<unsigned long long>(va_arg(*ap, ptrdiff_t)); break;
    case Length::hh: raw = static_cast<unsigned char>(va_arg(*ap, unsigned)); break;
    case Length::h: raw = static_cast<unsigned short>(va_arg(*ap, unsigned)); break;
    case Length::none: raw = va_arg(*ap, unsigned); break;
    case Length::L: return false;
  }
  if (raw > static_cast<unsigned long long>(LLONG_MAX)) return false;
  value = static_cast<long long>(raw);
  return true;
}

}  // namespace

namespace {

// Copies the format into out.sql character by character while tracking quote state, and replaces
// each conversion with ?N; it stops at the first refusal and leaves the reason in why.
int formatCondition(const char* format, va_list* ap, int firstIndex, DBcondition& out, std::string& why) {
  bool inLiteral = false;  // inside '...'
  bool inName = false;     // inside "..."
  bool hasSqlText = false;  // anything but blanks and conversions
  const char* p = format;
  while (*p != '\0') {
    char c = *p;
    if (c != '%') {
      // A single quote inside a double-quoted name does not open a literal, and the reverse also
      // holds; a doubled '' inside a literal toggles twice, so the state is unchanged.
      if (c == '\'' && !inName) inLiteral = !inLiteral;
      if (c == '"' && !inLiteral) inName = !inName;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') hasSqlText = true;
      out.sql += c;
      ++p;
      continue;
    }
    // %% becomes one literal percent sign, and it counts as SQL text for the check at the end.
    if (p[1] == '%') {
      hasSqlText = true;
      out.sql += '%';
      p += 2;
      continue;
    }
    // Kept so that error messages can quote the whole conversion; the flag characters are then
    // skipped.
    const char* conversionStart = p++;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    // A '*' width still consumes its int argument so that the later arguments stay in step; the
    // width itself is discarded.
    if (*p == '*') {
      (void)va_arg(*ap, int);
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') ++p;
    }
    // -1 means no precision was given; only %s uses the precision.
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(*ap, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    Length length = Length::none;
    // q is read as ll; the two-letter forms are tested before the one-letter ones so that hh is
    // not taken as h.
    if (p[0] == 'h' && p[1] == 'h') length = Length::hh, p += 2;
    else if (p[0] == 'l' && p[1] == 'l') length = Length::ll, p += 2;
    else if (*p == 'h') length = Length::h, ++p;
    else if (*p == 'l') length = Length::l, ++p;
    else if (*p == 'q') length = Length::ll, ++p;
    else if (*p == 'j') length = Length::j, ++p;
    else if (*p == 'z') length = Length::z, ++p;
    else if (*p == 't') length = Length::t, ++p;
    else if (*p == 'L') length = Length::L, ++p;
    char conversion = *p;
    // The format ended in the middle of a conversion, for example "a = %l".
    if (conversion == '\0') {
      why = "incomplete conversion at \"" + std::string(conversionStart) + "\"";
      return DB_ERR_BAD_CONDITION;
    }
    ++p;

    // Checked before the argument is read: a refused conversion reads nothing.
    if (inName) {
      why = "a conversion inside a quoted name";
      return DB_ERR_BAD_CONDITION;
    }
    bool quotedAlone = false;
    if (inLiteral) {
      // Only '%s' on its own: the quotes go, the value is the parameter.
      bool opensHere = !out.sql.empty() && out.sql.back() == '\'' &&
                       (out.sql.size() < 2 || out.sql[out.sql.size() - 2] != '\'');
      // The output so far must end with an opening quote that is not the second half of an escaped
      // '', and the next character must be the closing quote; "name = '%s'" qualifies, "'x%s'"
      // does not.
      if (!opensHere || *p != '\'') {
        why = "a conversion inside a quoted literal";
        return DB_ERR_BAD_CONDITION;
      }
      quotedAlone = true;
    }

    DBvalue value;
    bool ok = true;
    switch (conversion) {
      case 'd':
      case 'i': {
        long long v = 0;
        ok = readSigned(length, ap, v);
        value = v;
        break;
      }
      case 'u': {
        long long v = 0;
        ok = readUnsigned(length, ap, v);
        value = v;
        break;
      }
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        // A long double argument is narrowed to double, the only floating type a value holds.
        value = length == Length::L ? static_cast<double>(va_arg(*ap, long double)) : va_arg(*ap, double);
        break;
      case 'c':
        ok = length == Length::none;
        // %c binds a one-character string.
        if (ok) value = std::string(1, static_cast<char>(va_arg(*ap, int)));
        break;
      case 's': {
        ok = length == Length::none;
        if (!ok) break;
        const char* text = va_arg(*ap, const char*);
        // A null pointer for %s binds SQL NULL rather than text.
        if (text == nullptr) {
          value = std::monostate{};
        } else if (precision >= 0) {
          // The precision cuts the text, and strnlen reads no further than that: %.3s with
          // "abcdef" binds "abc".
          value = std::string(text, strnlen(text, static_cast<size_t>(precision)));
        } else {
          value = std::string(text);
        }
        break;
      }
      default:
        ok = false;
        break;
    }
    // Reached for a length that does not fit the conversion, such as %lc or %Ld, and for any
    // conversion letter not handled above.
    if (!ok) {
      why = "conversion \"" + std::string(conversionStart, static_cast<size_t>(p - conversionStart)) + "\" cannot be a parameter";
      return DB_ERR_BAD_CONDITION;
    }
    // Removes the opening quote that was already copied and skips the closing quote, so "'%s'"
    // leaves just the placeholder.
    if (quotedAlone) {
      out.sql.pop_back();
      ++p;
      inLiteral = false;
    }
    out.values.push_back(std::move(value));
    // Numbering starts at firstIndex: with firstIndex 3, the first value becomes ?3 and the second
    // ?4.
    out.sql += "?" + std::to_string(firstIndex + static_cast<int>(out.values.size()) - 1);
  }
  // A quote still open at the end would leave the SQL unbalanced.
  if (inLiteral || inName) {
    why = "unterminated quote";
    return DB_ERR_BAD_CONDITION;
  }
  // setWhere("%s", text) would bind the whole condition as one value and match nothing; a
  // condition composed beforehand is the format itself.
  if (!out.values.empty() && !hasSqlText) {
    why = "a condition made only of values";
    return DB_ERR_BAD_CONDITION;
  }
  return DB_OK;
}

}  // namespace

// Works on a va_copy so the caller's va_list can still be used; out is reset on entry and again on
// failure, so a refused condition leaves no partial SQL or values, and a null format gives an
// empty condition with DB_OK.
int dbFormatCondition(const char* format, va_list args, int firstIndex, DBcondition& out, std::string& why) {
  out = DBcondition{};
  if (format == nullptr) return DB_OK;
  va_list ap;
  va_copy(ap, args);
  int rc = formatCondition(format, &ap, firstIndex, out, why);
  va_end(ap);
  if (rc != DB_OK) out = DBcondition{};
  return rc;
}
