/*
 * Reads back the row lines of a generator script, splitting each line into its values and pairing
 * it with the line just above it.
 */
#include "support/ScriptRows.h"

#include "support/TempDir.h"

// Splits "(1, 'a, b', 3)" into its values; no text the generator writes holds a quote.
std::vector<std::string> rowValues(const std::string& line) {
  std::vector<std::string> values;
  std::string current;
  bool inText = false;
  // Starting at 1 and stopping before the last character skips the parentheses; outside quotes, a
  // comma followed by a blank ends a value, and ++i skips that blank.
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    char c = line[i];
    if (c == '\'') {
      inText = !inText;
    } else if (!inText && c == ',' && line[i + 1] == ' ') {
      values.push_back(current);
      current.clear();
      ++i;
    } else {
      current += c;
    }
  }
  values.push_back(current);
  return values;
}

bool isRowLine(const std::string& line) { return !line.empty() && line.front() == '(' && line.back() == ')'; }

std::vector<ScriptRow> readScriptRows(const std::filesystem::path& script) {
  std::vector<ScriptRow> rows;
  std::string previous;
  for (const std::string& line : readLines(script)) {
    if (isRowLine(line)) rows.push_back({previous, rowValues(line)});
    // previous is updated for every line, so a row's before may itself be a row line.
    previous = line;
  }
  return rows;
}
