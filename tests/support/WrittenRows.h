#pragma once
// Runs generator calls against a fresh pair of scripts in a temporary directory and reads the
// rows they wrote back from the files.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "jobmanager/populateappconf.h"
#include "support/TempDir.h"

struct WrittenOp {
  int id;
  int agentType;
  int operation;
  std::string opName;
  int maxInstances;
  int numPhases;
};

// The 22 columns in script order, named as the builders' tables name them where they have a
// column there.
struct WrittenPhase {
  int opTableId;
  int phase;
  std::string name;
  int numTasks;
  int from;
  std::string exec;
  int restartable, restartPhase, maxRestarts, restartInterval;
  int controlFrom;
  std::string controlExec;
  int controlMechanism, cleanupTimeout;
  int pre;
  std::string onInt;
  int resume;
  long long type;
  int upd;
  int enableTotalRunningTime;
  int total;
  int killJobIfRunningTimeExpires;
};

// What one generator call added to the scripts.
struct WrittenRows {
  std::vector<WrittenOp> ops;
  std::vector<WrittenPhase> phases;
};

class ScriptDir {
 public:
  // Opens both scripts (headers written) and starts the operation ids at 0.
  ScriptDir();
  ~ScriptDir();
  ScriptDir(const ScriptDir&) = delete;
  ScriptDir& operator=(const ScriptDir&) = delete;

  PopulateAppConf gen;

  // The rows written since the last take (or since the scripts were opened).
  WrittenRows take();
  // Both scripts' whole text as it stands.
  std::pair<std::string, std::string> texts();

 private:
  TempDir dir_;
  std::size_t opsTaken_ = 0;
  std::size_t phasesTaken_ = 0;
};

// A cell is a phase number and a column name: "name", "from", "exec", "restart" (all four
// restart fields), "pre", "control" (mechanism and time-out), "onInt", "resume", "type", "upd",
// "total", the constant columns by their field names, and "row" for a phase only one side has.
using Cell = std::pair<int, std::string>;
std::set<Cell> differingCells(const std::vector<WrittenPhase>& a, const std::vector<WrittenPhase>& b);

// The rows of one phase number.
std::map<int, WrittenPhase> byPhase(const std::vector<WrittenPhase>& rows);
