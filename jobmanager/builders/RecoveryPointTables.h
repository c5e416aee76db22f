#pragma once
// Rows of the recovery-point and discrete data replication builders (RecoveryPoint.cpp), columns
// as in OperationTable.h. These builders write for any agent type they are given; a full run
// passes the file-replication agent 84 and the workstation agent 107.
#include "jobmanager/OperationTable.h"

namespace recovery_point_rows {
using namespace cell;

// clang-format off

// ---- populateConsistencyPointOptype: operation 50.

inline constexpr OperationRow kConsistencyPointOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {84, 50, "Create Consistency Recovery Point", 1, 9},
};

inline constexpr PhaseRow kConsistencyPointPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Recovery Point Creation",  5, "prg004.exe", {1, 1, 10, 1200}, 0, {1, 1800000}, "",   0, 20,      0,    21600},
    {2, "Create Recovery Point",        2, "prg054.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 1, 0,       3600, 21600},
    {3, "Post Recovery Point Creation", 5, "prg004.exe", {1, 3, 10, 1200}, 0, {1, 1800000}, "",   0, 131096,  0,    21600},
    {4, "BCD Index Restore",            4, "prg002.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {5, "Index Restore",                4, "prg002.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 4212352, 3600, 21600},
    {6, "Auxiliary Copy",               5, "prg055.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {7, "Scan",                         6, "prg019.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 4277264, 3600, 21600},
    {8, "Backup",                       6, "prg020.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 4462080, 3600, 21600},
    {9, "Archive Index",                4, "prg006.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 6297088, 3600, 21600},
};

// ---- populateRecoveryPointOptype: operation 51.

inline constexpr OperationRow kRecoveryPointOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {84, 51, "Create Quick Recovery Point", 1, 9},
};

inline constexpr PhaseRow kRecoveryPointPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Recovery Point Creation",  5, "prg004.exe", {1, 1, 10, 1200}, 0, {1, 1800000}, "",   0, 20,      0,    21600},
    {2, "Create Recovery Point",        8, "prg054.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 1, 0,       3600, 21600},
    {3, "Post Recovery Point Creation", 5, "prg004.exe", {1, 3, 10, 1200}, 0, {1, 1800000}, "",   0, 131096,  0,    21600},
    {4, "BCD Index Restore",            4, "prg002.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {5, "Index Restore",                4, "prg002.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 4212352, 3600, 21600},
    {6, "Auxiliary Copy",               5, "prg055.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {7, "Scan",                         8, "prg019.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 4277264, 3600, 21600},
    {8, "Backup",                       8, "prg020.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 4462080, 3600, 21600},
    {9, "Archive Index",                8, "prg006.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 6297088, 3600, 21600},
};

// ---- populateFLRCopyBack: operation 52.

inline constexpr OperationRow kFLRCopyBackOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {84,  52, "Copy Back", 10, 1},
    {107, 52, "Copy Back", 10, 1},
};

// The row of agent type 84 and of any agent type but 107.
inline constexpr PhaseRow kFLRCopyBackPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Copy Back", 2, "prg159.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

inline constexpr AgentRule kFLRCopyBackRules[] = {
    {{107}, {from(1, 8)}},
};

// ---- populateDDRBackup: operation 4.

inline constexpr OperationRow kDDRBackupOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {84,  4, "Discrete Data Replication", 1, 4},
    {107, 4, "Discrete Data Replication", 1, 4},
};

inline constexpr PhaseRow kDDRBackupPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",            5, "prg004.exe", {1, 1, 10, 1200}, 0, {1, 1800000}, "",   0, 20,     0,    21600},
    {2, "Backup",                2, "prg157.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 1, 0,      3600, 21600},
    {3, "Create Recovery Point", 8, "prg054.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 0,      3600, 21600},
    {4, "Post Backup",           5, "prg004.exe", {1, 4, 10, 1200}, 0, {1, 1800000}, "",   0, 131096, 0,    21600},
};

// ---- populateWorkstationRestore: operation 5.

inline constexpr OperationRow kWorkstationRestoreOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {84,  5, "Restore", 10, 5},
    {107, 5, "Restore", 10, 5},
};

inline constexpr PhaseRow kWorkstationRestorePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {2, "Restore",      5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,5,", 1, 0,      3600, 21600},
    {3, "Cleanup",      5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312, 3600, 21600},
    {4, "Zip",          2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {5, "Post Restore", 5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
};

// clang-format on

}  // namespace recovery_point_rows
