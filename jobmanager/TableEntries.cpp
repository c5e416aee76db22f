// The entries' setters and inserts: an INSERT header every kRowsPerInsert rows, one row line
// per insert, and the run's operation ids and row counters.
#include "jobmanager/TableEntries.h"

#include <cstring>

#include "jobmanager/RowLine.h"
#include "jobmanager/ScriptFormat.h"
#include "runtime/KQLogMgr.h"

// Shared by every OpTableEntry. The first row written gets id 1, and each later row gets the next
// id.
int n_hjID = 0;
// Counts rows written by all entries of the run. insert uses it to choose between a new INSERT
// header and a continuation separator.
int OpTableEntry::opEntryCounter = 0;
int PhaseTableEntry::phaseEntryCounter = 0;

namespace {

// Every text of the builders' tables fits its field; a longer one is cut rather than overrun it.
template <size_t N>
void copyText(char (&field)[N], const char* text, const char* ifNone) {
  // A null text falls back to the given default, such as "NoName".
  const char* source = text != nullptr ? text : ifNone;
  // Bounding the length by N - 1 keeps room for the terminator. With N = 32, a 40-character name
  // keeps its first 31 characters, and the last byte becomes '\0'.
  const size_t length = strnlen(source, N - 1);
  memcpy(field, source, length);
  field[length] = '\0';
}

// The longest a line can be: every text field full, every number as long as a 64-bit one
// ("-9223372036854775808"), the separators, the parentheses and the line feed.
constexpr std::size_t kMaxNumberLength = 20;
// RowLine::text may copy up to a whole field when the field has no terminator, so the whole field
// sizes are counted. Two quotes are counted per text, and one ", " per gap between columns. The 3
// is '(', ')' and the line feed. For OpLine this gives sizeof opName + 2 + 100 + 10 + 3.
constexpr std::size_t lineCapacity(std::size_t textFieldSizes, std::size_t texts, std::size_t numbers) {
  return textFieldSizes + 2 * texts + kMaxNumberLength * numbers + 2 * (texts + numbers - 1) + 3;
}
using OpLine = RowLine<lineCapacity(sizeof(JMOpTable_Local_t::opName), 1, 5)>;
using PhaseLine = RowLine<lineCapacity(sizeof(JMPhase_Local_t::name) + sizeof(JMPhase_Local_t::startExec) +
                                           sizeof(JMPhase_Local_t::controlExec) +
                                           sizeof(JMPhase_Local_t::OnPhaseInterruption),
                                       4, 18)>;

}  // namespace

OpTableEntry::OpTableEntry(FILE* file, KQLogMgr* log) : log_(log), file_(file) {}

void OpTableEntry::setOpInfo(KQAppType appType, KQOpType op, const char* opName, int maxInstances, int numPhases) {
  row_.appTypeType = appType;
  row_.operation = op;
  copyText(row_.opName, opName, "NoName");
  row_.maxInstances = maxInstances;
  row_.numPhases = numPhases;
}

// With no file, no header or row is written and neither counter moves.
int OpTableEntry::insert() {
  if (file_ == nullptr) {
    if (log_ != nullptr)
      log_->logIt("OpTableEntry::insert", "Event", "Critical",
                  "Failed to insert a row into script file for JMOpTable table. No script file specified", '\n');
    return 2;
  }
  // The INSERT header is written when the counter is 0, 500, 1000 and so on. Every other row gets
  // a continuation separator, so the 501st row opens a new statement.
  if (opEntryCounter % kRowsPerInsert == 0)
    fputs("INSERT INTO JMOpTable(id, appTypeType, operation, opName, maxInstances, numPhases) VALUES"
          "\t\t\t\t@NL\\ \n",
          file_);
  else
    fputs(" , @NL\\ \n", file_);
  // n_hjID is advanced before the row is built, so after insert it equals the id just written.
  ++n_hjID;
  ++opEntryCounter;
  OpLine()
      .number(n_hjID)
      .number(row_.appTypeType)
      .number(row_.operation)
      .text(row_.opName)
      .number(row_.maxInstances)
      .number(row_.numPhases)
      .writeTo(file_);
  return 1;
}

PhaseTableEntry::PhaseTableEntry(FILE* file, KQLogMgr* log) : log_(log), file_(file) {
  // totalRunningTime starts at the default, because insert restores only that value after each
  // row.
  row_.totalRunningTime = kDefaultTotalRunningTime;
}

void PhaseTableEntry::setPhaseInfo(int opTableId, int phase, const char* name) {
  row_.opTableId = opTableId;
  row_.phase = phase;
  copyText(row_.name, name, "NoName");
  // setPhaseInfo puts numTasks back to 0 for each new phase.
  row_.numTasks = 0;
}

void PhaseTableEntry::setStartInfo(KQStatusFrom from, const char* exec) {
  row_.startFrom = from;
  copyText(row_.startExec, exec, "NoExec");
}

void PhaseTableEntry::setRestart(int restartPhase, bool preemptable, int maxRestarts, int interval) {
  row_.restartable = 1;
  row_.restartPhase = restartPhase;
  row_.maxRestarts = maxRestarts;
  row_.restartInterval = interval;
  row_.preemptable = preemptable ? 1 : 0;
}

// Ordinary jobs get 10 restarts, 1200 apart. The admin and SRM variants get 5 restarts, 600 apart.
void PhaseTableEntry::setRestartInfo(int restartPhase, bool preemptable) { setRestart(restartPhase, preemptable, 10, 1200); }

void PhaseTableEntry::setRestartInfoForAdminJob(int restartPhase, bool preemptable) {
  setRestart(restartPhase, preemptable, 5, 600);
}

void PhaseTableEntry::setRestartInfoForSRMJob(int restartPhase, bool preemptable) {
  setRestartInfoForAdminJob(restartPhase, preemptable);
}

// All five restart columns are zeroed, preemptable included.
void PhaseTableEntry::setRestartFalse() {
  row_.restartable = 0;
  row_.restartPhase = 0;
  row_.maxRestarts = 0;
  row_.restartInterval = 0;
  row_.preemptable = 0;
}

void PhaseTableEntry::setMaxRestarts(int n) { row_.maxRestarts = n; }
void PhaseTableEntry::setRestartInterval(int t) { row_.restartInterval = t; }
void PhaseTableEntry::setPreemptable(bool p) { row_.preemptable = p ? 1 : 0; }

void PhaseTableEntry::setOnInterruptionPhase(int a) {
  // The phases are written as a comma-terminated list: (5, 8) gives "5,8,". snprintf cuts the list
  // short rather than overrun the field.
  snprintf(row_.OnPhaseInterruption, sizeof row_.OnPhaseInterruption, "%d,", a);
}
void PhaseTableEntry::setOnInterruptionPhase(int a, int b) {
  snprintf(row_.OnPhaseInterruption, sizeof row_.OnPhaseInterruption, "%d,%d,", a, b);
}
void PhaseTableEntry::setOnInterruptionPhase(int a, int b, int c) {
  snprintf(row_.OnPhaseInterruption, sizeof row_.OnPhaseInterruption, "%d,%d,%d,", a, b, c);
}

void PhaseTableEntry::setOnInterruptionResumePhase(int p) { row_.OnInterruptionResume = p; }
void PhaseTableEntry::setPhaseType(long long mask) { row_.phaseType = mask; }

// The default cleanup timeout is 1800000.
void PhaseTableEntry::setControlProcMechanism() { setControlProcMechanism(1800000); }

// The control mechanism is set to 1, and controlExec and controlFrom are cleared. The row then
// writes an empty text and a 0 for them, whatever was set before.
void PhaseTableEntry::setControlProcMechanism(unsigned int timeout) {
  row_.controlMechanism = 1;
  // The timeout is stored in the int column cleanupTimeout.
  row_.cleanupTimeout = static_cast<int>(timeout);
  row_.controlExec[0] = '\0';
  row_.controlFrom = 0;
}

void PhaseTableEntry::setUpdateTimeout(int t) { row_.updateTimeout = t; }
void PhaseTableEntry::setTotalRunningTime(int t) { row_.totalRunningTime = t; }

bool PhaseTableEntry::insert() {
  if (file_ == nullptr) {
    if (log_ != nullptr)
      log_->logIt("PhaseTableEntry::insert", "Event", "Critical",
                  "Failed to insert a row into script file for JMPhase table. No script file specified", '\n');
    return false;
  }
  // This uses the same every-500-rows scheme as OpTableEntry::insert, but with its own counter,
  // and the header names the columns from kJMPhaseColumnList.
  if (phaseEntryCounter % kRowsPerInsert == 0)
    fprintf(file_, " INSERT INTO JMPhase(%s) VALUES @NL\n", kJMPhaseColumnList);
  else
    fputs(" , @NL\n", file_);
  ++phaseEntryCounter;
  const JMPhase_Local_t& r = row_;
  // The values go in the order of kJMPhaseColumnList. Reordering either the values or the list
  // without the other would put values under the wrong columns.
  PhaseLine()
      .number(r.opTableId)
      .number(r.phase)
      .text(r.name)
      .number(r.numTasks)
      .number(r.startFrom)
      .text(r.startExec)
      .number(r.restartable)
      .number(r.restartPhase)
      .number(r.maxRestarts)
      .number(r.restartInterval)
      .number(r.controlFrom)
      .text(r.controlExec)
      .number(r.controlMechanism)
      .number(r.cleanupTimeout)
      .number(r.preemptable)
      .text(r.OnPhaseInterruption)
      .number(r.OnInterruptionResume)
      .number(r.phaseType)
      .number(r.updateTimeout)
      .number(r.enableTotalRunningTime)
      .number(r.totalRunningTime)
      .number(r.killJobIfRunningTimeExpires)
      .writeTo(file_);

  // Six fields are reset here so that they apply to one row only. A following phase that does not
  // call setOnInterruptionPhase writes an empty text, 0 for the resume phase, 0 for the phase type
  // and the default running time.
  row_.OnPhaseInterruption[0] = '\0';
  row_.OnInterruptionResume = 0;
  row_.phaseType = 0;
  row_.enableTotalRunningTime = 0;
  row_.killJobIfRunningTimeExpires = 0;
  row_.totalRunningTime = kDefaultTotalRunningTime;
  return true;
}
