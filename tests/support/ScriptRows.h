#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The rows of a generator script read back: each row's values as written, quotes removed from
// texts, and the line that stood before it (an INSERT header or a separator).
struct ScriptRow {
  std::string before;
  std::vector<std::string> values;
};

std::vector<ScriptRow> readScriptRows(const std::filesystem::path& script);
// True for a row line, "(1, 'a', 2)".
bool isRowLine(const std::string& line);
// The values of a row line, quotes removed from texts.
std::vector<std::string> rowValues(const std::string& line);

// Column positions of a JMPhase row as written.
enum PhaseColumn {
  kOpTableId, kPhase, kName, kNumTasks, kStartFrom, kStartExec, kRestartable, kRestartPhase, kMaxRestarts,
  kRestartInterval, kControlFrom, kControlExec, kControlMechanism, kCleanupTimeout, kPreemptable,
  kOnPhaseInterruption, kOnInterruptionResume, kPhaseType, kUpdateTimeout, kEnableTotalRunningTime,
  kTotalRunningTime, kKillJobIfRunningTimeExpires
};
// Column positions of a JMOpTable row as written.
enum OpColumn { kOpId, kOpAppType, kOpOperation, kOpName, kOpMaxInstances, kOpNumPhases };
