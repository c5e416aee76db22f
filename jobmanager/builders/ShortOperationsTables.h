#pragma once
// Rows of the short operations (ShortOperations.cpp): system state backup and restore, the two
// full-rebuild restores, recall, open and Pellar backup, and preparation. Columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace short_operation_rows {

// clang-format off

// ---- populateWin2KSysStateBkp: operation 30 of the Windows file-system agents.

inline constexpr OperationRow kSysStateBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11, 30, "Windows 2000 System State Backup",        1, 3},
    {33, 30, "Windows XP 32-bit System State Backup",   1, 3},
    {34, 30, "Windows XP 64-bit System State Backup",   1, 3},
    {42, 30, "Windows .Net 32-bit System State Backup", 1, 3},
    {43, 30, "Windows .Net 64-bit System State Backup", 1, 3},
};

inline constexpr PhaseRow kSysStateBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",          5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,   0,    21600},
    {2, "System State Backup", 2, "prg147.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 0, 267776, 3600, 21600},
    {3, "Post Backup",         5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131096, 0,    21600},
};

// ---- populateWin2KSysStateRst: operation 15 of the Windows file-system agents.

inline constexpr OperationRow kSysStateRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11, 15, "Windows 2000 System State Restore",        10, 1},
    {33, 15, "Windows XP 32-bit System State Restore",   10, 1},
    {34, 15, "Windows XP 64-bit System State Restore",   10, 1},
    {42, 15, "Windows .Net 32-bit System State Restore", 10, 1},
    {43, 15, "Windows .Net 64-bit System State Restore", 10, 1},
};

inline constexpr PhaseRow kSysStateRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "SysState Restore", 5, "prg148.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateWin2KFullBuildRst (operation 16) and populateWin2KFullBuild371Rst (the same rows
// under operation 19): the full-rebuild restores of the Windows file-system agents.

inline constexpr OperationRow kFullBuildRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11, 16, "Windows 2000 Full Rebuild Restore",        10, 3},
    {33, 16, "Windows XP 32-bit Full Rebuild Restore",   10, 3},
    {34, 16, "Windows XP 64-bit Full Rebuild Restore",   10, 3},
    {42, 16, "Windows .Net 32-bit Full Rebuild Restore", 10, 3},
    {43, 16, "Windows .Net 64-bit Full Rebuild Restore", 10, 3},
};

// Operation 16 restores the system state first.
inline constexpr PhaseRow kFullBuildRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "SysState Restore", 5, "prg148.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 0,    3600, 21600},
    {2, "FS Restore",       5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,", 0, 0,    3600, 21600},
    {3, "Cleanup",          5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 2048, 3600, 21600},
};

// The operation rows of populateWin2KFullBuild371Rst: as above with operation 19.
inline constexpr int kFullBuild371RstOperation = 19;

// Operation 19 restores the file system first.
inline constexpr PhaseRow kFullBuild371RstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "FS Restore",       5, "prg017.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "3,", 0, 0,    3600, 21600},
    {2, "SysState Restore", 5, "prg148.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 0,    3600, 21600},
    {3, "Cleanup",          5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 2048, 3600, 21600},
};

// ---- populateFSQuickRst: operation 29, the same rows for any agent type.

inline constexpr OperationRow kFSQuickRstOperation =
    // agent type (the one given), operation, opName, maxInstances, numPhases
    {0, 29, "FS Recall", 50, 1};

inline constexpr PhaseRow kFSQuickRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Recover", 5, "prg001.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 0, 21600},
};

// ---- populateOpenBackup (operation 101) and populatePellarBackup (operation 110): the same
// rows for any agent type.

inline constexpr OperationRow kOpenBackupOperation =
    // agent type (the one given), operation, opName, maxInstances, numPhases
    {0, 101, "Open Backup", 1, 2};

inline constexpr OperationRow kPellarBackupOperation =
    {0, 110, "Pellar Backup", 1, 2};

// Both operations. The backup phase sets no restart values: 0/0/0/0 and not preemptable, as a
// fresh entry holds them.
inline constexpr PhaseRow kOpenBackupPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Backup",        9, "N/A",        {0, 0, 0, 0},     0, {1, 1800000}, "", 0, 0,       3600, 21600},
    {2, "Archive Index", 4, "prg006.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784, 3600, 21600},
};

// ---- populatePreparation: operation 78.

inline constexpr OperationRow kPreparationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {9,   78, "Exchange DB Preparation",                    1, 1},
    {11,  78, "Windows 2000 FileSystem Preparation",        1, 1},
    {15,  78, "Exchange 2000 DB Preparation",               1, 1},
    {17,  78, "HP-UX 32-bit FileSystem Preparation",        1, 1},
    {18,  78, "HP-UX 64-bit FileSystem Preparation",        1, 1},
    {19,  78, "Solaris 32-bit FileSystem Preparation",      1, 1},
    {20,  78, "Solaris 64-bit FileSystem Preparation",      1, 1},
    {21,  78, "AIX FileSystem Preparation",                 1, 1},
    {29,  78, "Linux FileSystem Preparation",               1, 1},
    {32,  78, "SharePoint DB Preparation",                  1, 1},
    {33,  78, "Windows XP 32-bit FileSystem Preparation",   1, 1},
    {34,  78, "Windows XP 64-bit FileSystem Preparation",   1, 1},
    {36,  78, "UNIX TRU64 64-bit FileSystem Preparation",   1, 1},
    {38,  78, "UNIX TRU64 32-bit FileSystem Preparation",   1, 1},
    {42,  78, "Windows .Net 32-bit FileSystem Preparation", 1, 1},
    {43,  78, "Windows .Net 64-bit FileSystem Preparation", 1, 1},
    {53,  78, "Vantorel DB Preparation",                    1, 1},
    {63,  78, "Apple Preparation",                          1, 1},
    {64,  78, "SGI Preparation",                            1, 1},
    {69,  78, "SharePoint DB Preparation",                  1, 1},
    {74,  78, "BSD FileSystem Preparation",                 1, 1},
    {81,  78, "MSSQL Preparation",                          1, 1},
    {106, 78, "Virtual Server Preparation",                 1, 1},
};

inline constexpr PhaseRow kPreparationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Preparation", 2, "prg115.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// clang-format on

}  // namespace short_operation_rows
