#pragma once

// The two scripts a generator run writes into its output directory.
inline constexpr const char kJMPhaseScriptName[] = "JMPhaseTable.script";
inline constexpr const char kJMOpScriptName[] = "JMOpTable.script";

// The 22 JMPhase columns in record order, as the INSERT statements and the row macro name them.
inline constexpr const char kJMPhaseColumnList[] =
    "opTableId, phase, name, numTasks, startFrom, startExec, restartable, restartPhase, maxRestarts, "
    "restartInterval, controlFrom, controlExec, controlMechanism, cleanupTimeout, preemptable, "
    "OnPhaseInterruption, OnInterruptionResume, phaseType, updateTimeout, enableTotalRunningTime, "
    "totalRunningTime, killJobIfRunningTimeExpires";

// Each script starts a new INSERT statement every this many rows.
inline constexpr int kRowsPerInsert = 500;
