#pragma once
// Rows of the MySQL and PostgreSQL builders (MySQLPostgreSQL.cpp), columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace mysql_postgresql_rows {
using namespace cell;

// clang-format off

// ---- populateMySQLBkp: operation 4 of agent type 104.

inline constexpr OperationRow kMySQLBkpOperation = {104, 4, "MySQL Database Backup", 1, 10};

inline constexpr PhaseRow kMySQLBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "ProxyCheck",      2, "prg012.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 0,       3600, 21600},
    {2,  "Index Restore",   4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {3,  "Pre Scan",        5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1041,    0,    21600},
    {4,  "Scan",            2, "prg013.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,", 3, 82960,   3600, 21600},
    {5,  "Post Scan",       5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 131090,  0,    21600},
    {6,  "Pre Backup",      5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {7,  "Backup",          2, "prg014.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "8,", 6, 267776,  3600, 21600},
    {8,  "Post Backup",     5, "prg004.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {9,  "Archive Index",   4, "prg006.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {10, "Transaction Log", 2, "prg015.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 267776,  3600, 21600},
};

// ---- populatePostGreSqlBkp: operation 4 of agent type 125.

inline constexpr OperationRow kPostGreSqlBkpOperation = {125, 4, "PostGreSql Database Backup", 1, 11};

inline constexpr PhaseRow kPostGreSqlBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Index Restore",        4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 18048,   3600, 21600},
    {2,  "Pre Scan",             5, "prg004.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 1041,    0,    21600},
    {3,  "Scan",                 2, "prg023.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "4,",  2, 82960,   3600, 21600},
    {4,  "Post Scan",            5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",    0, 131090,  0,    21600},
    {5,  "Pre Backup",           5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 1044,    0,    21600},
    {6,  "Backup",               2, "prg024.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "7,",  5, 267776,  3600, 21600},
    {7,  "Post Backup",          5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",    0, 131096,  0,    21600},
    {8,  "Archive Index",        4, "prg006.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",    0, 2102784, 3600, 21600},
    {9,  "Pre Transaction Log",  5, "prg004.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",    0, 1044,    0,    21600},
    {10, "Transaction Log",      2, "prg025.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "11,", 9, 267776,  3600, 21600},
    {11, "Post Transaction Log", 5, "prg004.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,  0,    21600},
};

// ---- populateMySQLRst and populatePostGreSqlRst: operation 5; both write the same phase rows.

inline constexpr OperationRow kDatabaseRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {104, 5, "MySQL Database Restore",      10, 7},
    {125, 5, "PostGreSql Database Restore", 10, 7},
};

inline constexpr PhaseRow kDatabaseRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,        0,    21600},
    {2, "Resource Management",         2, "prg016.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,",   0, 8192,      3600, 21600},
    {3, "Restore",                     5, "prg017.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,7,", 1, 0,         3600, 21600},
    {4, "Resource Management Cleanup", 2, "prg016.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,",   0, 8192,      3600, 21600},
    {5, "Cleanup",                     5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312,    3600, 21600},
    {6, "Log Restore",                 5, "prg018.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "7,",   1, 268435456, 3600, 21600},
    {7, "Post Restore",                5, "prg004.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",     0, 131152,    0,    21600},
};

// ---- populateMySQLSnapBkp and populatePostGreSqlSnapBkp: operation 59. Phase 3 runs the
// agent's own backup program.

inline constexpr OperationRow kDatabaseSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {104, 59, "MySQL Snap Backup",      1, 8},
    {125, 59, "PostGreSql Snap Backup", 1, 8},
};

// The rows of agent type 104; the Sybase snap backup (InformixSybase.cpp) writes them too, with
// its own phase-3 program.
inline constexpr PhaseRow kDatabaseSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1066496,    3600, 21600},
    {2, "Pre Backup",        5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,       0,    21600},
    {3, "Database Backup",   2, "prg014.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 2, 262144,     3600, 21600},
    {4, "Post Backup",       5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,     0,    21600},
    {5, "Scan",              6, "prg019.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 8589934592, 0,    21600},
    {6, "Catalog",           6, "prg020.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 0,          3600, 21600},
    {7, "Archive Index",     4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,    3600, 21600},
    {8, "Cleanup",           2, "prg021.exe", {1, 8, 10, 1200}, 0, {1, 1800000}, "",   0, 131072,     3600, 21600},
};

inline constexpr AgentRule kDatabaseSnapBkpRules[] = {
    {{125}, {exec(3, "prg024.exe")}},
};

// ---- populateMySQL3rdPartyBkp: operation 18 of agent type 104.

inline constexpr OperationRow kMySQL3rdPartyBkpOperation = {104, 18, "MySQL ThirdParty Backup", 1, 1};

inline constexpr PhaseRow kMySQL3rdPartyBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Third-Party Backup", 5, "prg014.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// clang-format on

}  // namespace mysql_postgresql_rows
