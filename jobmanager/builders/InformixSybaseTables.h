#pragma once
// Rows of the Informix and Sybase builders (InformixSybase.cpp), columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace informix_sybase_rows {
using namespace cell;

// clang-format off

// ---- populateInformixBkp: operation 4 of agent type 3.

inline constexpr OperationRow kInformixBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {3, 4, "Informix Backup", 1, 6},
};

inline constexpr PhaseRow kInformixBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,   0,    21600},
    {2, "Browse",                     5, "prg026.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "6,", 1, 0,      3600, 21600},
    {3, "Database Backup",            5, "prg026.exe", {1, 3, 10, 1200}, 0, {1, 600000},  "6,", 1, 5632,   3600, 21600},
    {4, "Log Backup",                 5, "prg058.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,", 0, 5632,   3600, 21600},
    {5, "Configuration Files Backup", 5, "prg026.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,", 1, 5632,   3600, 21600},
    {6, "Post Backup",                5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096, 0,    21600},
};

// ---- populateInformixRst: operation 5 of agent type 3.

inline constexpr OperationRow kInformixRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {3, 5, "Informix Restore", 10, 4},
};

inline constexpr PhaseRow kInformixRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 48,     0,    21600},
    {2, "Configuration Files Restore", 5, "prg026.exe", {1, 2, 10, 1200}, 1, {1, 600000},  "", 0, 0,      3600, 21600},
    {3, "Database Restore",            5, "prg026.exe", {1, 3, 10, 1200}, 1, {1, 600000},  "", 0, 0,      3600, 21600},
    {4, "Post Restore",                5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "", 0, 131152, 0,    21600},
};

// ---- populateInformix3rdBkp: operation 18 of agent type 3.

inline constexpr OperationRow kInformix3rdBkpOperation = {3, 18, "Informix ThirdParty Backup", 1, 1};

inline constexpr PhaseRow kInformix3rdBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Third-Party Backup", 5, "prg026.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// ---- populateSybaseBkp: operation 4 of agent type 5.

inline constexpr OperationRow kSybaseBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {5, 4, "Sybase Backup", 1, 4},
};

inline constexpr PhaseRow kSybaseBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",       5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,   0,    21600},
    {2, "Transaction Logs", 5, "prg088.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 1, 5632,   3600, 21600},
    {3, "Database Backup",  5, "prg088.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 1, 5632,   3600, 21600},
    {4, "Post Backup",      5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131096, 0,    21600},
};

// ---- populateSyBaseSnapBkp: operation 59 of agent type 5, on the phase rows of the MySQL snap
// backup (MySQLPostgreSQLTables.h) with Sybase's own phase-3 program.

inline constexpr OperationRow kSyBaseSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {5, 59, "Sybase Snap Backup", 1, 8},
};

inline constexpr AgentRule kSyBaseSnapBkpRules[] = {
    {{5}, {exec(3, "prg022.exe")}},
};

// clang-format on

}  // namespace informix_sybase_rows
