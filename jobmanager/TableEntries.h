#pragma once
// The two entries through which every row reaches the scripts.
#include <cstdio>

#include "jobmanager/JMRecords.h"
#include "runtime/KQExport.h"

class KQLogMgr;

// Id of the last JMOpTable row written in this run.
extern KQ_EXPORT int n_hjID;

// Holds one JMOpTable row and appends it to JMOpTable.script. Neither the file nor the log
// manager is owned.
class OpTableEntry {
 public:
  OpTableEntry(FILE* file, KQLogMgr* log);

  void setOpInfo(KQAppType appType, KQOpType op, const char* opName, int maxInstances, int numPhases);
  // 1 when the row was written, 2 when the entry has no file.
  int insert();

  const JMOpTable_Local_t& row() const { return row_; }

  static int opEntryCounter;

 private:
  JMOpTable_Local_t row_;
  KQLogMgr* log_;
  FILE* file_;
};

// Holds one JMPhase row and appends it to JMPhaseTable.script. Fields that no setter touches
// keep the previous row's value, except the six that insert resets.
class PhaseTableEntry {
 public:
  PhaseTableEntry(FILE* file, KQLogMgr* log);

  void setPhaseInfo(int opTableId, int phase, const char* name);
  void setStartInfo(KQStatusFrom from, const char* exec);
  void setRestartInfo(int restartPhase, bool preemptable);
  void setRestartInfoForAdminJob(int restartPhase, bool preemptable);
  void setRestartInfoForSRMJob(int restartPhase, bool preemptable);
  void setRestartFalse();
  void setMaxRestarts(int n);
  void setRestartInterval(int t);
  void setPreemptable(bool p);
  void setOnInterruptionPhase(int a);
  void setOnInterruptionPhase(int a, int b);
  void setOnInterruptionPhase(int a, int b, int c);
  void setOnInterruptionResumePhase(int p);
  void setPhaseType(long long mask);
  void setControlProcMechanism();
  void setControlProcMechanism(unsigned int timeout);
  void setUpdateTimeout(int t);
  // For the next row only: insert sets it back to the default.
  void setTotalRunningTime(int t);
  // false when the entry has no file.
  bool insert();

  const JMPhase_Local_t& row() const { return row_; }

  static int phaseEntryCounter;
  static constexpr int kDefaultTotalRunningTime = 21600;

 private:
  void setRestart(int restartPhase, bool preemptable, int maxRestarts, int interval);

  JMPhase_Local_t row_;
  KQLogMgr* log_;
  FILE* file_;
};
