/*
 * Checks how OpTableEntry and PhaseTableEntry turn their fields into script rows: the INSERT
 * header before a statement's first row and again after 500 rows, the separators in between, which
 * phase fields insert puts back to their defaults and which carry over, what each setter writes,
 * and the row text at the fields' limits. OpenScripts opens both scripts in a temporary directory
 * and closes them before readScriptRows parses one, so each test writes all its rows first and
 * reads them back after. Without a script file an entry writes nothing, fails, leaves the counters
 * alone and logs one critical line if it has a log manager.
 */
#include "jobmanager/TableEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"
#include "support/ScriptRows.h"
#include "support/TempDir.h"

namespace {

// The text written before the first row of each phase statement; the "@NL" marker at its end is
// what the text step later turns into a line break.
const std::string kPhaseInsert =
    " INSERT INTO JMPhase(opTableId, phase, name, numTasks, startFrom, startExec, restartable, restartPhase, "
    "maxRestarts, restartInterval, controlFrom, controlExec, controlMechanism, cleanupTimeout, preemptable, "
    "OnPhaseInterruption, OnInterruptionResume, phaseType, updateTimeout, enableTotalRunningTime, "
    "totalRunningTime, killJobIfRunningTimeExpires) VALUES @NL";
const std::string kOpInsert =
    "INSERT INTO JMOpTable(id, appTypeType, operation, opName, maxInstances, numPhases) VALUES\t\t\t\t@NL\\ ";

// Scripts open in a temporary directory; rows() closes them and reads the rows back.
struct OpenScripts {
  TempDir dir;
  PopulateAppConf gen;
  // EXPECT rather than ASSERT, so a failed open is reported and the test still goes on to its own
  // checks.
  OpenScripts() { EXPECT_TRUE(gen.openScriptFile(dir.withSlash().c_str())); }
  // Closes the scripts before reading, so every row insert wrote is in the file that gets parsed.
  std::vector<ScriptRow> phaseRows() {
    gen.closeScriptFile();
    return readScriptRows(dir.path() / "JMPhaseTable.script");
  }
  std::vector<ScriptRow> opRows() {
    gen.closeScriptFile();
    return readScriptRows(dir.path() / "JMOpTable.script");
  }
};

}  // namespace

TEST(PhaseTableEntry, InsertHeaderBeforeRows1And501AndSeparatorsBetween) {
  OpenScripts s;
  PhaseTableEntry phase(s.gen.m_phaseScript, nullptr);
  // 502 rows are enough to pass one full statement of 500 rows and open a second one.
  for (int i = 1; i <= 502; ++i) {
    phase.setPhaseInfo(1, i, "P");
    ASSERT_TRUE(phase.insert());
  }
  auto rows = s.phaseRows();
  ASSERT_EQ(rows.size(), 502u);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Indexes 0 and 500 are rows 1 and 501, so each statement holds at most 500 rows; every other
    // row is preceded by a separator.
    bool opensRun = i == 0 || i == 500;
    EXPECT_EQ(rows[i].before, opensRun ? kPhaseInsert : " , @NL") << "row " << i + 1;
  }
}

TEST(OpTableEntry, InsertHeaderBeforeRows1And501AndIdsCountFromTheRun) {
  OpenScripts s;
  // Reset so the ids start at 1; each successful insert adds one, giving 501 after the loop.
  n_hjID = 0;
  OpTableEntry op(s.gen.m_opScript, nullptr);
  op.setOpInfo(KQ_APP_NT_FS, KQ_OP_BACKUP, "Backup", 10, 3);
  for (int i = 1; i <= 501; ++i) ASSERT_EQ(op.insert(), 1);
  EXPECT_EQ(n_hjID, 501);
  EXPECT_EQ(OpTableEntry::opEntryCounter, 501);
  auto rows = s.opRows();
  ASSERT_EQ(rows.size(), 501u);
  EXPECT_EQ(rows[0].before, kOpInsert);
  EXPECT_EQ(rows[1].before, " , @NL\\ ");
  EXPECT_EQ(rows[499].before, " , @NL\\ ");
  EXPECT_EQ(rows[500].before, kOpInsert);
  // Id 1, agent type 1 for KQ_APP_NT_FS, operation 4 for KQ_OP_BACKUP, then the name, instance
  // count and phase count as passed.
  EXPECT_EQ(rows[0].values, (std::vector<std::string>{"1", "1", "4", "Backup", "10", "3"}));
  EXPECT_EQ(rows[500].values[kOpId], "501");
}

TEST(PhaseTableEntry, InsertResetsSixFieldsAndTheOthersCarryOver) {
  OpenScripts s;
  PhaseTableEntry phase(s.gen.m_phaseScript, nullptr);
  phase.setPhaseInfo(7, 1, "Scan");
  phase.setStartInfo(KQ_START_FROM_6, "prg019.exe");
  phase.setRestartInfo(1, true);
  phase.setControlProcMechanism();
  phase.setOnInterruptionPhase(3, 5);
  phase.setOnInterruptionResumePhase(4);
  phase.setPhaseType(2147483648LL);
  phase.setUpdateTimeout(900);
  phase.setTotalRunningTime(7200);
  ASSERT_TRUE(phase.insert());
  // Only the phase and name are set for row 2, so its other columns show what insert reset and
  // what it kept from row 1.
  phase.setPhaseInfo(7, 2, "Backup");
  ASSERT_TRUE(phase.insert());
  phase.setPhaseInfo(7, 3, nullptr);
  phase.setStartInfo(KQ_START_FROM_2, nullptr);
  phase.setRestartFalse();
  ASSERT_TRUE(phase.insert());

  auto rows = s.phaseRows();
  ASSERT_EQ(rows.size(), 3u);
  // setRestartInfo(1, true) brings in 10 restarts 1200 apart, and setControlProcMechanism() gives
  // mechanism 1 with 1800000 as cleanup timeout.
  EXPECT_EQ(rows[0].values, (std::vector<std::string>{"7", "1", "Scan", "0", "6", "prg019.exe", "1", "1", "10",
                                                       "1200", "0", "", "1", "1800000", "1", "3,5,", "4",
                                                       "2147483648", "900", "0", "7200", "0"}));
  // The second row sets only its phase: the six reset fields are back to their defaults and
  // everything else is the row before's.
  EXPECT_EQ(rows[1].values, (std::vector<std::string>{"7", "2", "Backup", "0", "6", "prg019.exe", "1", "1", "10",
                                                       "1200", "0", "", "1", "1800000", "1", "", "0", "0", "900",
                                                       "0", "21600", "0"}));
  // Null name and executable texts are written as these placeholder words, not as empty text.
  EXPECT_EQ(rows[2].values[kName], "NoName");
  EXPECT_EQ(rows[2].values[kStartExec], "NoExec");
  // setRestartFalse zeroes the four restart columns and the preemptable flag, although row 1 had
  // set them.
  for (int c : {kRestartable, kRestartPhase, kMaxRestarts, kRestartInterval, kPreemptable})
    EXPECT_EQ(rows[2].values[c], "0") << "column " << c;
}

TEST(PhaseTableEntry, SettersWriteTheirValues) {
  OpenScripts s;
  PhaseTableEntry phase(s.gen.m_phaseScript, nullptr);
  struct Case {
    void (*set)(PhaseTableEntry&);
    int column;
    const char* value;
  } cases[] = {
      {[](PhaseTableEntry& p) { p.setOnInterruptionPhase(6); }, kOnPhaseInterruption, "6,"},
      {[](PhaseTableEntry& p) { p.setOnInterruptionPhase(3, 6, 5); }, kOnPhaseInterruption, "3,6,5,"},
      {[](PhaseTableEntry& p) { p.setRestartInfoForAdminJob(2, false); }, kMaxRestarts, "5"},
      {[](PhaseTableEntry& p) { p.setRestartInfoForSRMJob(2, true); }, kRestartInterval, "600"},
      {[](PhaseTableEntry& p) { p.setMaxRestarts(144); }, kMaxRestarts, "144"},
      {[](PhaseTableEntry& p) { p.setRestartInterval(30); }, kRestartInterval, "30"},
      {[](PhaseTableEntry& p) { p.setPreemptable(true); }, kPreemptable, "1"},
      {[](PhaseTableEntry& p) { p.setControlProcMechanism(3600000u); }, kCleanupTimeout, "3600000"},
      {[](PhaseTableEntry& p) { p.setPhaseType(8589942784LL); }, kPhaseType, "8589942784"},
  };
  for (const Case& c : cases) {
    // Each case gets its own row; since insert resets some fields, the checked column holds only
    // what this case's setter wrote.
    phase.setPhaseInfo(1, 1, "x");
    c.set(phase);
    ASSERT_TRUE(phase.insert());
  }
  auto rows = s.phaseRows();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].values[cases[i].column], cases[i].value) << "case " << i;
  // The entry starts with the record's defaults and 21600 seconds of total running time.
  PhaseTableEntry fresh(nullptr, nullptr);
  EXPECT_EQ(fresh.row().totalRunningTime, 21600);
  EXPECT_EQ(fresh.row().maxRestarts, 0);
}

TEST(TableEntries, InsertWithoutAFileChangesNoCounterAndLogsItsLine) {
  TempDir dir;
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  // Set to a nonzero value so that an unchanged 5 afterwards shows the failed operation insert
  // took no id.
  n_hjID = 5;
  int ops = OpTableEntry::opEntryCounter;
  int phases = PhaseTableEntry::phaseEntryCounter;

  OpTableEntry op(nullptr, &log);
  op.setOpInfo(KQ_APP_NT_FS, KQ_OP_BACKUP, nullptr, 1, 1);
  EXPECT_STREQ(op.row().opName, "NoName");
  // An operation insert without a file returns 2, while the phase insert below returns false.
  EXPECT_EQ(op.insert(), 2);
  PhaseTableEntry phase(nullptr, &log);
  EXPECT_FALSE(phase.insert());
  EXPECT_EQ(PhaseTableEntry(nullptr, nullptr).insert(), false);  // no log manager: nothing logged

  EXPECT_EQ(n_hjID, 5);
  EXPECT_EQ(OpTableEntry::opEntryCounter, ops);
  EXPECT_EQ(PhaseTableEntry::phaseEntryCounter, phases);
  auto lines = readLines(dir.path() / "gen.log");
  // Two lines: one from each entry that has the log manager; the third entry has none and logs
  // nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(" OpTableEntry::insert Event Critical "), std::string::npos);
  EXPECT_NE(lines[0].find("JMOpTable"), std::string::npos);
  EXPECT_NE(lines[1].find(" PhaseTableEntry::insert Event Critical Failed to insert a row into script file for "
                          "JMPhase table. No script file specified"),
            std::string::npos);
}

// A row line is the row's fields as "(%d, %d, '%s', ...)" would print them, also at the limits:
// the smallest numbers, the largest phase type, and every text as long as its field allows.
TEST(PhaseTableEntry, RowLineAtTheLimitsIsWhatTheRowFormatPrints) {
  OpenScripts s;
  // 400 characters is more than either text field holds; the expected line cuts the name to 255
  // and the executable to 50.
  const std::string longText(400, 'x');
  PhaseTableEntry phase(s.gen.m_phaseScript, nullptr);
  phase.setPhaseInfo(INT_MIN, INT_MAX, longText.c_str());
  phase.setStartInfo(static_cast<KQStatusFrom>(-7), longText.c_str());
  phase.setRestartInfo(INT_MIN, true);
  phase.setMaxRestarts(INT_MAX);
  phase.setRestartInterval(-1);
  // UINT_MAX comes out as -1 under the row format's %d.
  phase.setControlProcMechanism(UINT_MAX);
  phase.setOnInterruptionPhase(INT_MIN, INT_MIN, INT_MIN);
  phase.setOnInterruptionResumePhase(INT_MIN);
  phase.setPhaseType(LLONG_MIN);
  phase.setUpdateTimeout(INT_MAX);
  phase.setTotalRunningTime(INT_MIN);
  ASSERT_TRUE(phase.insert());
  // Row 2 keeps row 1's restart and timeout values, while the reset fields return to their
  // defaults, including 21600 of total running time.
  phase.setPhaseInfo(0, 0, "");
  phase.setStartInfo(static_cast<KQStatusFrom>(0), "");
  phase.setPhaseType(LLONG_MAX);
  ASSERT_TRUE(phase.insert());
  s.gen.closeScriptFile();

  const std::string name(255, 'x'), exec(50, 'x');
  const char* format =
      "(%d, %d, '%s', %d, %d, '%s', %d, %d, %d, %d, %d, '%s', %d, %d, %d, '%s', %d, %lld, %d, %d, %d, %d)";
  char first[2048], second[2048];
  snprintf(first, sizeof first, format, INT_MIN, INT_MAX, name.c_str(), 0, -7, exec.c_str(), 1, INT_MIN, INT_MAX, -1, 0,
           "", 1, -1, 1, "-2147483648,-2147483648,-2147483648,", INT_MIN, LLONG_MIN, INT_MAX, 0, INT_MIN, 0);
  snprintf(second, sizeof second, format, 0, 0, "", 0, 0, "", 1, INT_MIN, INT_MAX, -1, 0, "", 1, -1, 1, "", 0, LLONG_MAX,
           INT_MAX, 0, 21600, 0);
  const auto lines = readLines(s.dir.path() / "JMPhaseTable.script");
  ASSERT_GE(lines.size(), 4u);
  // Row 2's line is two lines below row 1's, with the separator line between them.
  const auto row = std::find(lines.begin(), lines.end(), std::string(first));
  ASSERT_NE(row, lines.end()) << first;
  ASSERT_LT(row + 2, lines.end());
  EXPECT_EQ(*(row + 2), second);
}
