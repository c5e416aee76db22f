// What the database side does with the scripts: the text step, then the INSERT statements of
// the operation script and of the phase script, against tables with an enforced foreign key.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "jobmanager/populateappconf.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

namespace {

// Drops "//" lines and #define/#include lines (with the lines a trailing backslash joins to
// them), joins continued lines and turns every "@NL" marker into a line break.
std::vector<std::string> textStep(const std::vector<std::string>& lines) {
  std::vector<std::string> logical;
  std::string pending;
  bool continuing = false;
  for (std::string line : lines) {
    auto last = line.find_last_not_of(' ');
    bool continues = last != std::string::npos && line[last] == '\\';
    if (continues) line.erase(last);
    pending += line;
    if (continues) {
      continuing = true;
      continue;
    }
    logical.push_back(pending);
    pending.clear();
    continuing = false;
  }
  if (continuing) logical.push_back(pending);

  std::string text;
  for (const std::string& line : logical) {
    if (line.rfind("//", 0) == 0 || line.rfind("#define", 0) == 0 || line.rfind("#include", 0) == 0) continue;
    text += line + "\n";
  }
  text = std::regex_replace(text, std::regex("@NL"), "\n");
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Each INSERT statement: its header line and the row and separator lines that follow it.
std::vector<std::string> insertStatements(const std::vector<std::string>& lines) {
  std::vector<std::string> statements;
  std::string current;
  for (const std::string& raw : lines) {
    std::string line = trim(raw);
    if (line.rfind("INSERT INTO", 0) == 0) {
      if (!current.empty()) statements.push_back(current);
      current = line;
    } else if (!current.empty() && (line.empty() || line.front() == '(' || line == ",")) {
      if (!line.empty()) current += " " + line;
    } else if (!current.empty()) {
      statements.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) statements.push_back(current);
  return statements;
}

// The two tables as the job manager keeps them, with the phase rows' foreign key enforced.
const char* const kSchema =
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE JMOpTable(id INTEGER PRIMARY KEY, appTypeType INT, operation INT, opName TEXT,"
    " maxInstances INT, numPhases INT);"
    "CREATE TABLE JMPhase(id INTEGER PRIMARY KEY AUTOINCREMENT, opTableId INT NOT NULL REFERENCES JMOpTable(id),"
    " phase INT, name TEXT, numTasks INT, startFrom INT, startExec TEXT, restartable INT, restartPhase INT,"
    " maxRestarts INT, restartInterval INT, controlFrom INT, controlExec TEXT, controlMechanism INT,"
    " cleanupTimeout INT, preemptable INT, OnPhaseInterruption TEXT, OnInterruptionResume INT, phaseType INT,"
    " updateTimeout INT, enableTotalRunningTime INT, totalRunningTime INT, killJobIfRunningTimeExpires INT);";

// Runs every INSERT statement of both scripts in dir, operation script first; the number run.
size_t loadScripts(TestDatabase& db, const std::filesystem::path& dir) {
  size_t statements = 0;
  for (const char* script : {"JMOpTable.script", "JMPhaseTable.script"}) {
    for (const std::string& sql : insertStatements(textStep(readLines(dir / script)))) {
      EXPECT_NO_THROW(db.exec(sql));
      ++statements;
    }
  }
  return statements;
}

}  // namespace

TEST(ScriptsOnSqlite, EveryRowIsAcceptedWithTheForeignKeyEnforced) {
  TempDir dir;
  const int kOps = 600, kPhasesPerOp = 2;
  {
    PopulateAppConf gen;
    ASSERT_TRUE(gen.openScriptFile(dir.withSlash().c_str()));
    n_hjID = 0;
    for (int i = 0; i < kOps; ++i) {
      OpTableEntry op(gen.m_opScript, nullptr);
      PhaseTableEntry phase(gen.m_phaseScript, nullptr);
      op.setOpInfo(KQ_APP_NT_FS, static_cast<KQOpType>(i), "Backup ", 10, kPhasesPerOp);
      ASSERT_EQ(op.insert(), 1);
      for (int p = 1; p <= kPhasesPerOp; ++p) {
        phase.setPhaseInfo(n_hjID, p, "Pre Backup");
        phase.setStartInfo(KQ_START_FROM_5, "prg004.exe");
        phase.setRestartInfo(p, true);
        phase.setPhaseType(8589942784LL);
        ASSERT_TRUE(phase.insert());
      }
    }
  }

  TestDatabase db;
  ASSERT_NO_THROW(db.exec(kSchema));

  EXPECT_EQ(loadScripts(db, dir.path()), 2u + 3u);  // 600 operation rows in 2 runs, 1200 phase rows in 3
  EXPECT_EQ(db.count("JMOpTable"), kOps);
  EXPECT_EQ(db.count("JMPhase"), kOps * kPhasesPerOp);

  const std::string lastPhase =
      " FROM JMOpTable JOIN JMPhase ON opTableId = JMOpTable.id WHERE JMOpTable.id = 600 AND phase = 2";
  ASSERT_EQ(db.scalar("SELECT COUNT(*)" + lastPhase), "1");
  EXPECT_EQ(db.scalar("SELECT opName" + lastPhase), "Backup ");
  EXPECT_EQ(std::stoll(db.scalar("SELECT phaseType" + lastPhase)), 8589942784LL);
}

TEST(ScriptsOnSqlite, AFullRunLoadsWithEveryPhaseUnderItsOperation) {
  TempDir dir;
  PopulateAppConf().populate(dir.withSlash().c_str(), nullptr);

  TestDatabase db;
  ASSERT_NO_THROW(db.exec(kSchema));
  EXPECT_EQ(loadScripts(db, dir.path()), 2u + 13u);
  EXPECT_EQ(db.count("JMOpTable"), 950);
  EXPECT_EQ(db.count("JMPhase"), 6183);
  EXPECT_EQ(db.scalar("SELECT MIN(id) || ' ' || MAX(id) FROM JMOpTable"), "1 950");

  // The phase rows of an operation are the ones written after it and before the next one, so in
  // insertion order their opTableId never goes back and each equals the latest operation's id.
  EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM JMPhase p JOIN JMPhase q ON q.id = p.id + 1 WHERE q.opTableId < p.opTableId"),
            "0");
  EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (SELECT opTableId, phase FROM JMPhase GROUP BY opTableId, phase"
                      " HAVING COUNT(*) > 1)"),
            "0");
}
