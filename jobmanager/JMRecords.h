#pragma once
// The two records the generator fills before it writes a row line: a JMOpTable row and a
// JMPhase row.
#include "jobmanager/KQAppType.h"
#include "jobmanager/KQOpType.h"
#include "jobmanager/KQStatusFrom.h"

// One row of JMOpTable. id is never set: the row's id is n_hjID when it is written.
struct JMOpTable_Local_t {
  int id = 0;
  KQAppType appTypeType = KQ_APP_NONE;
  KQOpType operation = static_cast<KQOpType>(0);
  char opName[256] = {};
  int maxInstances = 0;
  int numPhases = 0;
};

// One row of JMPhase; the fields after id are the 22 columns in their script order.
struct JMPhase_Local_t {
  int id = 0;
  int opTableId = 0;
  int phase = 0;
  char name[256] = {};
  int numTasks = 0;
  KQStatusFrom startFrom = static_cast<KQStatusFrom>(0);
  char startExec[51] = {};
  int restartable = 0;
  int restartPhase = 0;
  int maxRestarts = 0;
  int restartInterval = 0;
  int controlFrom = 0;
  char controlExec[51] = {};
  int controlMechanism = 0;
  int cleanupTimeout = 0;
  int preemptable = 0;
  char OnPhaseInterruption[257] = {};
  int OnInterruptionResume = 0;
  long long phaseType = 0;
  int updateTimeout = 0;
  int enableTotalRunningTime = 0;
  int totalRunningTime = 0;
  int killJobIfRunningTimeExpires = 0;
};
