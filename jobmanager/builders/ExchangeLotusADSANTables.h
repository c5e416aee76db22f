#pragma once
// Rows of the Exchange and Lotus Notes database, Active Directory and SAN-volume builders
// (ExchangeLotusADSAN.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace exchange_lotus_rows {
using namespace cell;

// clang-format off

// ---- populateExchangeDBBkp: operation 4 with seven phases; 9 and 15 declare only five.

inline constexpr OperationRow kExchangeDBBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {9,  4, "Exchange Database Backup",      1, 5},
    {15, 4, "Exchange 2000 Database Backup", 1, 5},
    {53, 4, "Vantorel Database Backup",      1, 7},
};

// The rows of agent type 9. Phases 3 to 5 restart at "Discover", not at their own numbers.
inline constexpr PhaseRow kExchangeDBBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore",        4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {2, "Discover",             2, "prg131.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   2, 1040,    3600, 21600},
    {3, "Pre Backup",           5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4, "Database Logs Backup", 2, "prg132.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "6,", 2, 5632,    3600, 21600},
    {5, "Database Backup",      2, "prg132.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "6,", 2, 5632,    3600, 21600},
    {6, "Post Backup",          5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7, "Archive Index",        4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

inline constexpr AgentRule kExchangeDBBkpRules[] = {
    {{15}, {exec(4, "prg133.exe"), exec(5, "prg133.exe")}},
    {{53}, {exec(4, "prg134.exe"), exec(5, "prg134.exe")}},
};

// ---- populateDBSnapBkpLike: operation 59 with twelve phases, the same for every agent type.

inline constexpr OperationRow kDBSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {9,  59, "Exchange DB Snap Backup",      1, 12},
    {15, 59, "Exchange 2000 DB Snap Backup", 1, 12},
    {53, 59, "Vantorel DB Snap Backup",      1, 12},
};

inline constexpr PhaseRow kDBSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",     4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 1066496, 3600, 21600},
    {2,  "Pre Backup",            5, "prg004.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {3,  "Backup",                2, "prg053.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "4,", 2, 262144,  3600, 21600},
    {4,  "Post Backup",           5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {5,  "Create Recovery Point", 2, "prg054.exe", {1, 5, 10, 1200},  0, {1, 1800000}, "",   0, 0,       3600, 21600},
    {6,  "Archive Index",         4, "prg006.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {7,  "BCD Index Restore",     4, "prg002.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {8,  "Index Restore",         4, "prg002.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 4220544, 3600, 21600},
    {9,  "Auxiliary Copy",        5, "prg055.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {10, "Scan",                  6, "prg019.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 4285456, 3600, 21600},
    {11, "Backup",                6, "prg020.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
    {12, "Archive Index",         4, "prg006.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 6305280, 3600, 21600},
};

// ---- populateBrisvelDBBkp: operation 4 with five phases.

inline constexpr OperationRow kBrisvelDBBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {27, 4, "Brisvel Exchange DB Backup",      1, 5},
    {31, 4, "Brisvel Exchange 2000 DB Backup", 1, 5},
};

// The rows of agent type 27.
inline constexpr PhaseRow kBrisvelDBBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",      5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {2, "Database Backup", 2, "prg144.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 1, 5632,    3600, 21600},
    {3, "Post Backup",     5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {4, "Archive Index",   4, "prg006.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {5, "Remove Logs",     2, "prg146.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       3600, 21600},
};

inline constexpr AgentRule kBrisvelDBBkpRules[] = {
    {{31}, {exec(2, "prg145.exe"), control(2, {1, 1200000})}},
};

// ---- populateLNotesDBRst: operation 5 with three phases, the same for every agent type.

inline constexpr OperationRow kLNotesDBRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {6,  5, "LNotesDB Restore",      10, 3},
    {51, 5, "Unix LNotesDB Restore", 10, 3},
    {59, 5, "LNotesDB 6.0 Restore",  10, 3},
    {77, 5, "LNotesDB 6.0 Restore",  10, 3},
};

inline constexpr PhaseRow kLNotesDBRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg149.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0,         3600, 21600},
    {2, "Restore",      5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0,         3600, 21600},
    {3, "Restore Logs", 5, "prg149.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 268435456, 3600, 21600},
};

// ---- populateLotusNotesSnapBkp: operation 59 with three phases.

inline constexpr OperationRow kLotusNotesSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {59, 59, "Lotus Notes DB Snap Backup", 1, 3},
};

inline constexpr PhaseRow kLotusNotesSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Scan",          2, "prg010.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 66576,   3600, 21600},
    {2, "Backup",        2, "prg011.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 263168,  3600, 21600},
    {3, "Archive Index", 4, "prg006.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784, 3600, 21600},
};

// ---- populateGranularADBkp: operation 4 with seven phases.

inline constexpr OperationRow kGranularADBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {41, 4, "Active Directory Backup", 1, 7},
};

inline constexpr PhaseRow kGranularADBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 524288,  3600, 21600},
    {2, "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {3, "Pre Backup",            5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4, "AD CreateIndex",        2, "prg129.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,", 3, 17408,   3600, 21600},
    {5, "AD Backup",             2, "prg130.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,", 3, 267776,  3600, 21600},
    {6, "Post Backup",           5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7, "Archive Index",         4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

// ---- populateSANVolBkp: operation 4 with ten phases, the same for both agent types.

inline constexpr OperationRow kSANVolBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {24, 4, "SAN Volume Backup", 1, 10},
    {48, 4, "SAN Volume Backup", 1, 10},
};

// The scan is neither restartable nor pre-emptable.
inline constexpr PhaseRow kSANVolBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 524288,  3600, 21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 1664,    3600, 21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1041,    0,    21600},
    {4,  "Scan",                  2, "prg153.exe", {0, 0, 0, 0},      0, {1, 1800000}, "5,", 0, 82960,   3600, 21600},
    {5,  "Post Scan",             5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 131090,  0,    21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {7,  "Backup",                2, "prg154.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "8,", 6, 5632,    3600, 21600},
    {8,  "Post Backup",           5, "prg004.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {9,  "Archive Index",         4, "prg006.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {10, "Cleanup",               2, "prg155.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       3600, 21600},
};

// clang-format on

}  // namespace exchange_lotus_rows
