// The whole output of a generator run, line by line, against the expected scripts in data/.
//
// The expected scripts are the output of a full run that was checked, row by row and cell by
// cell, against an independent reading of every builder table, dispatcher and population step.
// This is the one test whose expected values come from a run: it exists so that a change to any
// cell of any table, to the order of the steps or to the order of a dispatcher's calls is
// noticed. An intended change to the generator's output updates data/JMOpTable.script and
// data/JMPhaseTable.script in the same commit (`build/tools/jmconfgen tests/jobmanager/data`),
// and the diff of the two files shows what the change did to the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "jobmanager/populateappconf.h"
#include "support/ScriptRows.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExpectedDir = fs::path(KQ_SOURCE_DIR) / "tests" / "jobmanager" / "data";

// Operation ids of one operation script, with the agent type and operation of each.
using OperationsById = std::map<std::string, std::string>;

OperationsById operationsById(const std::vector<std::string>& opScript) {
  OperationsById byId;
  for (const std::string& line : opScript) {
    if (!isRowLine(line)) continue;
    const std::vector<std::string> v = rowValues(line);
    byId[v[kOpId]] = "agent type " + v[kOpAppType] + ", operation " + v[kOpOperation] + " (id " + v[kOpId] + ")";
  }
  return byId;
}

// The row a script line belongs to, read through the operation rows of its own side.
std::string rowOf(const std::string& line, bool phaseScript, const OperationsById& ops) {
  if (!isRowLine(line)) return "not a row";
  const std::vector<std::string> v = rowValues(line);
  if (!phaseScript) return ops.at(v[kOpId]);
  auto op = ops.find(v[kOpTableId]);
  const std::string operation = op == ops.end() ? "an unknown operation id " + v[kOpTableId] : op->second;
  return operation + ", phase " + v[kPhase];
}

// Passes when the two scripts are the same; else names the first line that differs, with the
// expected line beside the actual one and the row each belongs to.
::testing::AssertionResult sameLines(const char* script, const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual, bool phaseScript,
                                     const OperationsById& expectedOps, const OperationsById& actualOps) {
  const std::string kNoLine = "(no line: the script ends before)";
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string& want = i < expected.size() ? expected[i] : kNoLine;
    const std::string& got = i < actual.size() ? actual[i] : kNoLine;
    if (want == got) continue;
    return ::testing::AssertionFailure()
           << script << " differs first at line " << i + 1 << " (of " << expected.size() << " expected, "
           << actual.size() << " written)\n"
           << "  expected: " << want << "\n"
           << "            " << rowOf(want, phaseScript, expectedOps) << "\n"
           << "  actual:   " << got << "\n"
           << "            " << rowOf(got, phaseScript, actualOps);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ExpectedScripts, AFullRunWritesTheExpectedScriptsLineByLine) {
  TempDir dir;
  PopulateAppConf generator;
  generator.populate(dir.withSlash().c_str(), nullptr);
  ASSERT_TRUE(generator.scriptsWritten());

  const std::vector<std::string> expectedOp = readLines(kExpectedDir / "JMOpTable.script");
  const std::vector<std::string> expectedPhase = readLines(kExpectedDir / "JMPhaseTable.script");
  ASSERT_FALSE(expectedOp.empty()) << "no expected scripts in " << kExpectedDir;
  ASSERT_FALSE(expectedPhase.empty()) << "no expected scripts in " << kExpectedDir;
  const std::vector<std::string> actualOp = readLines(dir.path() / "JMOpTable.script");
  const std::vector<std::string> actualPhase = readLines(dir.path() / "JMPhaseTable.script");

  const OperationsById expectedOps = operationsById(expectedOp);
  const OperationsById actualOps = operationsById(actualOp);
  EXPECT_TRUE(sameLines("JMOpTable.script", expectedOp, actualOp, false, expectedOps, actualOps));
  EXPECT_TRUE(sameLines("JMPhaseTable.script", expectedPhase, actualPhase, true, expectedOps, actualOps));
  // Reading lines passes over a missing final line feed; the bytes do not.
  for (const char* script : {"JMOpTable.script", "JMPhaseTable.script"})
    EXPECT_TRUE(readFile(dir.path() / script) == readFile(kExpectedDir / script)) << script << ": the bytes differ";
}
