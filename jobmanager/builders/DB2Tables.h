#pragma once
// Rows of the DB2 builders (DB2.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace db2_rows {
using namespace cell;

// clang-format off

// ---- populateDB2Bkp: operation 4.

inline constexpr OperationRow kDB2BkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {37,  4, "Backup", 1, 7},
    {62,  4, "Backup", 1, 7},
    {103, 4, "Backup", 1, 7},
};

// The rows of every agent type but 103.
inline constexpr PhaseRow kDB2BkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Discover",      5, "prg056.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {2, "Index Restore", 4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {3, "Pre Backup",    5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4, "Data Backup",   5, "prg056.exe", {1, 4, 10, 1200}, 0, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {5, "Logs Backup",   5, "prg056.exe", {1, 5, 10, 1200}, 0, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {6, "Post Backup",   5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7, "Archive Index", 4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

inline constexpr AgentRule kDB2BkpRules[] = {
    // DB2 DPF: no discovery type, and the data and log backups restart from the discovery with
    // no resume phase
    {{103}, {type(1, 0), restart(4, {1, 1, 10, 1200}), resume(4, 0), type(4, 4096),
             restart(5, {1, 1, 10, 1200}), resume(5, 0)}},
};

// ---- populateDB23rdPartyBkp: operation 18.

inline constexpr OperationRow kDB23rdPartyBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {37,  18, "Command Line Backup", 1, 1},
    {62,  18, "Command Line Backup", 1, 1},
    {103, 18, "Command Line Backup", 1, 1},
};

inline constexpr PhaseRow kDB23rdPartyBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Backup", 5, "prg152.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// ---- populateDB2Rst: operation 5.

inline constexpr OperationRow kDB2RstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {37,  5, "Restore", 10, 4},
    {62,  5, "Restore", 10, 4},
    {103, 5, "Restore", 10, 4},
};

inline constexpr PhaseRow kDB2RstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,        0,    21600},
    {2, "Data Restore", 5, "prg056.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 268435456, 3600, 21600},
    {3, "Roll Forward", 5, "prg056.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,         3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152,    0,    21600},
};

// ---- populateDB2SnapBkpLike: operation 59.

inline constexpr OperationRow kDB2SnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {37,  59, "DB2 Snap Backup",           1, 13},
    {62,  59, "Unix DB2 2000 Snap Backup", 1, 13},
    {103, 59, "DB2 DPF Snap Backup",       1, 13},
};

// The rows of agent types 37 and 62.
inline constexpr PhaseRow kDB2SnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 1066496, 3600, 21600},
    {2,  "Discover",          5, "prg056.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {3,  "Pre Backup",        5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4,  "Data Backup",       5, "prg056.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,", 3, 262144,  3600, 21600},
    {5,  "Post Backup",       5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {6,  "Archive Index",     4, "prg006.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {7,  "Log Backup",        5, "prg056.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",   0, 5632,    3600, 21600},
    {8,  "BCD Index Restore", 4, "prg002.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {9,  "Index Restore",     4, "prg002.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 4220544, 3600, 21600},
    {10, "Auxiliary Copy",    5, "prg055.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {11, "Scan",              6, "prg019.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 4285456, 3600, 21600},
    {12, "Backup",            6, "prg020.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
    {13, "Archive Index",     4, "prg006.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",   0, 6305280, 3600, 21600},
};

inline constexpr AgentRule kDB2SnapBkpRules[] = {
    {{103}, {type(2, 0)}},
};

// clang-format on

}  // namespace db2_rows
