#pragma once
// Rows of the snapshot and OSSV-volume builders (SnapshotVolume.cpp), columns as in
// OperationTable.h. Each builder writes the same rows for agent types 47 and 50 but where a
// rule says otherwise.
#include "jobmanager/OperationTable.h"

namespace snapshot_volume_rows {
using namespace cell;

// clang-format off

// ---- populateSnapshotOptype: operation 22.

inline constexpr OperationRow kSnapshotOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 22, "Create Snapshot", 1, 5},
    {50, 22, "Create Snapshot", 1, 5},
};

inline constexpr PhaseRow kSnapshotPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Snapshot",  5, "prg004.exe", {1, 1, 10, 1200}, 0, {1, 1800000}, "",   0, 17,     0,    21600},
    {2, "Snapshot",      2, "prg156.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 1, 0,      3600, 21600},
    {3, "Post Snapshot", 5, "prg004.exe", {1, 3, 10, 1200}, 0, {1, 1800000}, "",   0, 131090, 0,    21600},
    {4, "Import Snap",   8, "prg156.exe", {1, 4, 10, 1200}, 0, {1, 1800000}, "",   0, 0,      3600, 21600},
    {5, "Activate Snap", 8, "prg156.exe", {1, 5, 10, 1200}, 0, {1, 1800000}, "",   0, 0,      3600, 21600},
};

// ---- populateReplicaOptype: operations 23 and 24, the same phase rows under both.

inline constexpr OperationRow kReplicaOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 23, "Create OSSV Volume", 1, 7},
    {47, 24, "Update OSSV Volume", 1, 7},
    {50, 23, "Create OSSV Volume", 1, 7},
    {50, 24, "Update OSSV Volume", 1, 7},
};

// The rows of agent type 47.
inline constexpr PhaseRow kReplicaPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Snapshot",              5, "prg004.exe", {1, 1, 10, 1200}, 0, {1, 1800000}, "",     0, 17,     0,    21600},
    {2, "Snapshot",                  2, "prg156.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,",   1, 0,      3600, 21600},
    {3, "Post Snapshot",             5, "prg004.exe", {1, 3, 10, 1200}, 0, {1, 1800000}, "",     0, 131090, 0,    21600},
    {4, "Pre OSSV Volume Creation",  5, "prg004.exe", {1, 4, 10, 1200}, 0, {1, 1800000}, "",     0, 20,     0,    21600},
    {5, "OSSV Volume Creation",      2, "prg158.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "6,7,", 0, 0,      3600, 21600},
    {6, "Post OSSV Volume Creation", 5, "prg004.exe", {1, 6, 10, 1200}, 0, {1, 1800000}, "",     0, 131096, 0,    21600},
    {7, "Delete Snapshot",           2, "prg156.exe", {1, 7, 10, 1200}, 0, {1, 1800000}, "",     0, 131072, 3600, 21600},
};

inline constexpr AgentRule kReplicaRules[] = {
    {{50}, {pre(5, 0)}},
};

// ---- populateCopyBack: operation 34.

inline constexpr OperationRow kCopyBackOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 34, "Copy Back", 10, 1},
    {50, 34, "Copy Back", 10, 1},
};

inline constexpr PhaseRow kCopyBackPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Copy Back", 2, "prg158.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateRollBack: operation 37.

inline constexpr OperationRow kRollBackOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 37, "Roll Back", 10, 1},
    {50, 37, "Roll Back", 10, 1},
};

inline constexpr PhaseRow kRollBackPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Roll Back", 2, "prg156.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateSnapshotRecovery: operation 27.

inline constexpr OperationRow kSnapshotRecoveryOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 27, "Recover Snapshot", 10, 3},
    {50, 27, "Recover Snapshot", 10, 3},
};

inline constexpr PhaseRow kSnapshotRecoveryPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Recovery",  5, "prg004.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Recovery",      2, "prg156.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "3,", 0, 0,      3600, 21600},
    {3, "Post Recovery", 5, "prg004.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// ---- populateSnapVaultRestore: operation 45.

inline constexpr OperationRow kSnapVaultRestoreOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {47, 45, "Recover", 10, 3},
    {50, 45, "Recover", 10, 3},
};

inline constexpr PhaseRow kSnapVaultRestorePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Recovery",  5, "prg004.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Recovery",      5, "prg160.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "3,", 0, 0,      3600, 21600},
    {3, "Post Recovery", 5, "prg004.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// clang-format on

}  // namespace snapshot_volume_rows
