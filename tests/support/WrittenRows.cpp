/*
 * Reads back what the generator wrote to its two script files and compares phase rows between
 * runs. ScriptDir opens both scripts in a temporary directory through gen. Each take() flushes the
 * open streams, rereads both whole files and parses their row lines. It returns only the rows
 * beyond the counts kept from the previous take, so successive generator calls are seen
 * separately. byPhase keys phase rows by number, and differingCells reports, phase by phase, which
 * column groups differ between two sets of rows.
 */
#include "support/WrittenRows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/ScriptRows.h"

namespace {

// Keeps only the lines isRowLine accepts, in file order, so a row's index here is its position
// among rows; take relies on that when it skips rows already taken.
std::vector<std::vector<std::string>> rowLines(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (isRowLine(line)) rows.push_back(rowValues(line));
  return rows;
}

// The columns are id, agentType, operation, opName, maxInstances and numPhases in that order; a
// column count other than six is recorded as a non-fatal failure, and std::stoi throws on a
// non-numeric field.
WrittenOp toOp(const std::vector<std::string>& v) {
  EXPECT_EQ(v.size(), 6u);
  return {std::stoi(v[0]), std::stoi(v[1]), std::stoi(v[2]), v[3], std::stoi(v[4]), std::stoi(v[5])};
}

// The fields go in WrittenPhase order: columns 2, 5, 11 and 15 stay text, and column 17 (type) is
// read with std::stoll.
WrittenPhase toPhase(const std::vector<std::string>& v) {
  EXPECT_EQ(v.size(), 22u);
  auto i = [&](int k) { return std::stoi(v[k]); };
  return {i(0),  i(1),  v[2],  i(3),  i(4),  v[5],  i(6),  i(7),  i(8),  i(9),  i(10),
          v[11], i(12), i(13), i(14), v[15], i(16), std::stoll(v[17]), i(18), i(19), i(20), i(21)};
}

}  // namespace

// openScriptFile receives the directory with a trailing slash; a failure to open is recorded
// without stopping the test.
ScriptDir::ScriptDir() {
  EXPECT_TRUE(gen.openScriptFile(dir_.withSlash().c_str()));
  n_hjID = 0;
}

// The scripts are closed before the directory goes with dir_.
ScriptDir::~ScriptDir() { gen.closeScriptFile(); }

// Flushing first makes bytes still buffered in the open FILE streams visible to the file read; the
// null checks cover scripts that are not open.
std::pair<std::string, std::string> ScriptDir::texts() {
  if (gen.m_opScript != nullptr) fflush(gen.m_opScript);
  if (gen.m_phaseScript != nullptr) fflush(gen.m_phaseScript);
  return {readFile(dir_.path() / "JMOpTable.script"), readFile(dir_.path() / "JMPhaseTable.script")};
}

// Suppose the first call wrote 1 op and 3 phases: take returns those and records 1 and 3. If a
// second call writes 2 phases, the file holds 5 phase rows and take returns only rows 3 and 4.
WrittenRows ScriptDir::take() {
  const auto [opText, phaseText] = texts();
  const auto opLines = rowLines(opText);
  const auto phaseLines = rowLines(phaseText);
  WrittenRows rows;
  for (std::size_t k = opsTaken_; k < opLines.size(); ++k) rows.ops.push_back(toOp(opLines[k]));
  for (std::size_t k = phasesTaken_; k < phaseLines.size(); ++k) rows.phases.push_back(toPhase(phaseLines[k]));
  opsTaken_ = opLines.size();
  phasesTaken_ = phaseLines.size();
  return rows;
}

// A phase number seen twice records a non-fatal failure, and the first row is kept because emplace
// never overwrites.
std::map<int, WrittenPhase> byPhase(const std::vector<WrittenPhase>& rows) {
  std::map<int, WrittenPhase> m;
  for (const WrittenPhase& r : rows) EXPECT_TRUE(m.emplace(r.phase, r).second) << "phase " << r.phase << " twice";
  return m;
}

// opTableId is never compared, so rows that differ only in it count as equal. Example: a has
// phases 1 and 2, b has phases 2 and 3, and phase 2's exec differs; the result is {(1,"row"),
// (2,"exec"), (3,"row")}.
std::set<Cell> differingCells(const std::vector<WrittenPhase>& a, const std::vector<WrittenPhase>& b) {
  std::set<Cell> cells;
  const auto ma = byPhase(a);
  const auto mb = byPhase(b);
  for (const auto& [phase, x] : ma) {
    const auto it = mb.find(phase);
    if (it == mb.end()) {
      cells.insert({phase, "row"});
      continue;
    }
    const WrittenPhase& y = it->second;
    auto differ = [&](bool d, const char* column) {
      if (d) cells.insert({phase, column});
    };
    differ(x.name != y.name, "name");
    differ(x.numTasks != y.numTasks, "numTasks");
    differ(x.from != y.from, "from");
    differ(x.exec != y.exec, "exec");
    differ(x.restartable != y.restartable || x.restartPhase != y.restartPhase || x.maxRestarts != y.maxRestarts ||
               x.restartInterval != y.restartInterval,
           "restart");
    differ(x.controlFrom != y.controlFrom, "controlFrom");
    differ(x.controlExec != y.controlExec, "controlExec");
    differ(x.controlMechanism != y.controlMechanism || x.cleanupTimeout != y.cleanupTimeout, "control");
    differ(x.pre != y.pre, "pre");
    differ(x.onInt != y.onInt, "onInt");
    differ(x.resume != y.resume, "resume");
    differ(x.type != y.type, "type");
    differ(x.upd != y.upd, "upd");
    differ(x.enableTotalRunningTime != y.enableTotalRunningTime, "enableTotalRunningTime");
    differ(x.total != y.total, "total");
    differ(x.killJobIfRunningTimeExpires != y.killJobIfRunningTimeExpires, "killJobIfRunningTimeExpires");
  }
  // Phases present in both sides were compared in the first loop, so only phases that b alone has
  // are added here.
  for (const auto& [phase, y] : mb)
    if (!ma.contains(phase)) cells.insert({phase, "row"});
  return cells;
}
