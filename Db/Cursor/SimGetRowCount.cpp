// The checks that let a table name and a condition into the row-count batch, so that no other
// text is ever spliced into its SQL.
#include "Db/Cursor/SimGetRowCount.h"

#include <cstring>
#include <string_view>

namespace {

using kqbind::isDigit;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One to 128 letters, digits or '_', the first not a digit.
bool isPlainIdentifier(std::string_view text) {
  if (text.empty() || text.size() > 128 || isDigit(text[0])) return false;
  for (char c : text) {
    if (!isLetter(c) && !isDigit(c) && c != '_') return false;
  }
  return true;
}

// A decimal integer with an optional leading minus sign.
bool isInteger(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// "column op number", one blank on either side of the operator.
bool isComparison(std::string_view text) {
  size_t first = text.find(' ');
  if (first == std::string_view::npos) return false;
  size_t second = text.find(' ', first + 1);
  if (second == std::string_view::npos) return false;
  std::string_view op = text.substr(first + 1, second - first - 1);
  bool knownOp = op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
  return knownOp && isPlainIdentifier(text.substr(0, first)) && isInteger(text.substr(second + 1));
}

bool isIntegerCondition(std::string_view text) {
  constexpr std::string_view kAnd = " AND ";
  while (true) {
    size_t join = text.find(kAnd);
    if (!isComparison(text.substr(0, join))) return false;
    if (join == std::string_view::npos) return true;
    text.remove_prefix(join + kAnd.size());
  }
}

}  // namespace

bool SimGetRowCount::setValues(const char* table, const char* condition) {
  if (table == nullptr || condition == nullptr || !isPlainIdentifier(table) || !isIntegerCondition(condition)) {
    return false;
  }
  formatBatch(batchFormat, table, condition);
  return true;
}
