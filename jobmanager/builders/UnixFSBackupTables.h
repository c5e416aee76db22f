#pragma once
// Rows of the Unix file-system backup builders (UnixFSBackup.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace unix_fs_backup_rows {
using namespace cell;

// clang-format off

// ---- populateUnixFSBkp: operation 4 of the Unix file-system agents; all write the same rows.

inline constexpr OperationRow kUnixFSBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {17, 4, "HP-UX 32-bit FileSystem Backup",      1, 16},
    {18, 4, "HP-UX 64-bit FileSystem Backup",      1, 16},
    {19, 4, "Solaris 32-bit FileSystem Backup",    1, 16},
    {20, 4, "Solaris 64-bit FileSystem Backup",    1, 16},
    {21, 4, "AIX FileSystem Backup",               1, 16},
    {29, 4, "Linux FileSystem Backup",             1, 16},
    {36, 4, "UNIX TRU64 64-bit FileSystem Backup", 1, 16},
    {38, 4, "UNIX TRU64 32-bit FileSystem Backup", 1, 16},
    {63, 4, "Apple Backup",                        1, 16},
    {64, 4, "SGI Backup",                          1, 16},
    {74, 4, "BSD FileSystem Backup",               1, 16},
};

// Phases 7 and 9 are both "Backup"; phase 8's name is in capitals, unlike the other agents'
// "SILO DDB Scan".
inline constexpr PhaseRow kUnixFSBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 524288,     3600,  21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 18048,      3600,  21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 1041,       0,     21600},
    {4,  "Scan",                  2, "prg019.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,",  3, 82960,      3600,  21600},
    {5,  "Post Scan",             5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 131090,     0,     21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 1044,       0,     21600},
    {7,  "Backup",                2, "prg020.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "10,", 6, 8656384,    3600,  21600},
    {8,  "SILO DDB SCAN",         2, "prg019.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "10,", 6, 134300688,  3600,  21600},
    {9,  "Backup",                2, "prg020.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "10,", 6, 134485504,  3600,  21600},
    {10, "Post Backup",           5, "prg004.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,     0,     21600},
    {11, "Archive Index",         4, "prg006.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,    3600,  21600},
    {12, "Import Analytics",      4, "prg050.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 33562624,   3600,  21600},
    {13, "Create Content Index",  2, "prg051.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 24832,      3600,  21600},
    {14, "Archive Content Index", 4, "prg052.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",    0, 46592,      3600,  21600},
    {15, "Stubbing",              2, "prg074.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0, 2147483648, 10800, 21600},
    {16, "Post Operation",        6, "prg007.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "",    0, 17424,      10800, 21600},
};

// ---- populateSystemRecoveryBkp: operation 43 of the same agent types.

inline constexpr OperationRow kSystemRecoveryBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {17, 43, "HP-UX 32-bit Gravik Backup",      1, 13},
    {18, 43, "HP-UX 64-bit Gravik Backup",      1, 13},
    {19, 43, "Solaris 32-bit Gravik Backup",    1, 13},
    {20, 43, "Solaris 64-bit Gravik Backup",    1, 13},
    {21, 43, "AIX Gravik Backup",               1, 13},
    {29, 43, "Linux Gravik Backup",             1, 13},
    {36, 43, "UNIX TRU64 64-bit Gravik Backup", 1, 13},
    {38, 43, "UNIX TRU64 32-bit Gravik Backup", 1, 13},
    {63, 43, "Apple Gravik Backup",             1, 13},
    {64, 43, "SGI Gravik Backup",               1, 13},
    {74, 43, "BSD Gravik Backup",               1, 13},
};

// The system-recovery update (phase 9) is the one phase that is neither restartable nor
// pre-emptable; it still names its interruption and resume phases.
inline constexpr PhaseRow kSystemRecoveryBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 524288,   3600,  21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 18048,    3600,  21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 1041,     0,     21600},
    {4,  "System Scan",           2, "prg062.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "6,",  3, 66576,    3600,  21600},
    {5,  "Scan",                  2, "prg019.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "6,",  3, 82960,    3600,  21600},
    {6,  "Post Scan",             5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 131090,   0,     21600},
    {7,  "Pre Backup",            5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",    0, 1044,     0,     21600},
    {8,  "Backup",                2, "prg020.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "10,", 7, 267776,   3600,  21600},
    {9,  "Gravik Server Update",  2, "prg068.exe", {0, 0, 0, 0},      0, {1, 1800000}, "10,", 7, 5632,     3600,  21600},
    {10, "Post Backup",           5, "prg004.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,   0,     21600},
    {11, "Archive Index",         4, "prg006.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,  3600,  21600},
    {12, "Import Analytics",      4, "prg050.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 33563648, 3600,  21600},
    {13, "Post Operation",        2, "prg007.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 17424,    10800, 21600},
};

inline constexpr AgentRule kSystemRecoveryBkpRules[] = {
    {{29, 74}, {name(9, "System State Backup")}},
};

// clang-format on

}  // namespace unix_fs_backup_rows
