#pragma once
// Rows of the SQL Server builders and of the database backup and restore that several database
// agents share (SQLServer.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace sql_server_rows {
using namespace cell;

// clang-format off

// ---- populateDBBkp: operation 4 of the SQL Server and SharePoint database agents.

inline constexpr OperationRow kDBBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {4,  4, "Microsoft SQL Server Backup",       1, 3},
    {16, 4, "Microsoft SQL Server 2000 Backup",  1, 3},
    {32, 4, "SharePoint DB Backup",              1, 3},
    {69, 4, "SharePoint DB Backup",              1, 3},
    {70, 4, "Microsoft SQL Server Yukon Backup", 1, 3},
};

// The rows of agent types 4, 16 and 70.
inline constexpr PhaseRow kDBBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",      5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,   0,    21600},
    {2, "Database Backup", 2, "prg135.exe", {1, 2, 10, 1200}, 0, {1, 1800000}, "3,", 1, 5632,   3600, 21600},
    {3, "Post Backup",     5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131096, 0,    21600},
};

inline constexpr AgentRule kDBBkpRules[] = {
    // phase 2, program
    {{32}, {exec(2, "prg136.exe")}},
    {{69}, {exec(2, "prg137.exe")}},
};

// ---- populateDBRst: operation 5, in two shapes. Five phases for the SQL Server, Sybase and
// Exchange database agents, six for agent type 81; three phases, numbered 2, 1 and 4 and
// written in that order, for the Brisvel Exchange and SharePoint database agents.

inline constexpr OperationRow kDBRstFivePhaseOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {4,  5, "Microsoft SQLServer Restore",       10, 5},
    {5,  5, "Sybase database Restore",           1,  5},
    {9,  5, "Exchange DB Restore",               1,  5},
    {15, 5, "Exchange 2000 DB Restore",          1,  5},
    {16, 5, "Microsoft SQLServer 2000 Restore",  10, 5},
    {53, 5, "Vantorel DB Restore",               1,  5},
    {70, 5, "Microsoft SQLServer Yukon Restore", 10, 5},
};

inline constexpr OperationRow kDBRstSixPhaseOperations[] = {
    {81, 5, "Microsoft SQL Server Restore",      10, 6},
};

inline constexpr OperationRow kDBRstThreePhaseOperations[] = {
    {27, 5, "Brisvel Exchange DB Restore",       10, 3},
    {31, 5, "Brisvel Exchange 2000 DB Restore",  10, 3},
    {32, 5, "SharePoint DB Restore",             10, 3},
    {69, 5, "SharePoint DB Restore",             10, 3},
};

// The rows of agent type 9, then the row that agent type 81 adds after them.
inline constexpr PhaseRow kDBRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Resource Management",         2, "prg016.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192,   3600, 21600},
    {3, "Database Restore",            5, "prg138.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,", 0, 0,      3600, 21600},
    {4, "Resource Management Cleanup", 2, "prg016.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192,   3600, 21600},
    {5, "Post Restore",                5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
    {6, "Data Masking",                2, "prg143.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 0,      3600, 21600},
};
inline constexpr int kDBRstFivePhaseLastPhase = 5;

// The rows of agent type 27, in the order written.
inline constexpr PhaseRow kDBRstThreePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {2, "Resource Management",         2, "prg016.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192, 3600, 21600},
    {1, "Database Restore",            5, "prg140.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 0,    3600, 21600},
    {4, "Resource Management Cleanup", 2, "prg016.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192, 3600, 21600},
};

// "Database Restore" runs each agent's own program.
inline constexpr AgentRule kDBRstFivePhaseRules[] = {
    {{4, 16, 70}, {from(3, 2), exec(3, "prg087.exe")}},
    {{5},         {exec(3, "prg088.exe")}},
    {{15},        {exec(3, "prg139.exe")}},
    {{53},        {exec(3, "prg017.exe")}},
};

inline constexpr AgentRule kDBRstSixPhaseRules[] = {
    {{81}, {from(3, 2), exec(3, "prg060.exe"), pre(3, 0)}},
};

inline constexpr AgentRule kDBRstThreePhaseRules[] = {
    {{32}, {exec(1, "prg141.exe")}},
    {{69}, {exec(1, "prg142.exe")}},
    {{31}, {control(1, {1, 1200000})}},
};

// ---- populateSQL3rdPartyBkpLike: operation 18.

inline constexpr OperationRow kSQL3rdPartyBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {4,  18, "Microsoft SQL Server Third-Party Backup",       1, 1},
    {16, 18, "Microsoft SQL Server 2000 Third-Party Backup",  1, 1},
    {70, 18, "Microsoft SQL Server Yukon Third-Party Backup", 1, 1},
};

inline constexpr PhaseRow kSQL3rdPartyBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Third-Party Backup", 2, "prg135.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// ---- populateMSSQLBackup: operation 4 of agent type 81.

inline constexpr OperationRow kMSSQLBackupOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {81, 4, "SQL Backup", 1, 6},
};

inline constexpr PhaseRow kMSSQLBackupPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",          5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {2, "Transaction Logs",    2, "prg060.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "5,", 1, 5632,    3600, 21600},
    {3, "Differential Backup", 2, "prg060.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,", 1, 5632,    3600, 21600},
    {4, "Database Backup",     2, "prg060.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "5,", 1, 5632,    3600, 21600},
    {5, "Post Backup",         5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {6, "Archive Index",       4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

// ---- populateMSSQLSnapBkp: operation 59, for whatever agent type it is given.

inline constexpr OperationRow kMSSQLSnapBkpOperation = {81, 59, "MSSQL Snap Backup", 1, 14};

inline constexpr PhaseRow kMSSQLSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",       4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 1066496, 3600, 21600},
    {2,  "Pre Backup",              5, "prg004.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {3,  "Transaction Logs Backup", 2, "prg060.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "6,", 2, 5632,    3600, 21600},
    {4,  "Differential Backup",     2, "prg060.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "6,", 2, 4096,    3600, 21600},
    {5,  "Database Backup",         2, "prg060.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "6,", 2, 4096,    3600, 21600},
    {6,  "Post Backup",             5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7,  "Create Recovery Point",   2, "prg054.exe", {1, 7, 10, 1200},  0, {1, 1800000}, "",   0, 0,       3600, 21600},
    {8,  "Archive Index",           4, "prg006.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {9,  "BCD Index Restore",       4, "prg002.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {10, "Index Restore",           4, "prg002.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 4220544, 3600, 21600},
    {11, "Auxiliary Copy",          5, "prg055.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {12, "Scan",                    6, "prg019.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 4285456, 3600, 21600},
    {13, "Backup",                  6, "prg020.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
    {14, "Archive Index",           4, "prg006.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",   0, 6305280, 3600, 21600},
};

// ---- populateMSSQLArchivingBkp: operation 98 of agent type 81.

inline constexpr OperationRow kMSSQLArchivingBkpOperation = {81, 98, "SQL Server Archiving", 1, 6};

inline constexpr PhaseRow kMSSQLArchivingBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Archive",     5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {2, "Archive",         8, "prg143.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "6,", 1, 1024,    3600, 21600},
    {3, "Backup To Media", 8, "prg204.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "6,", 0, 267776,  3600, 21600},
    {4, "Archive Index",   4, "prg006.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {5, "Data Prune",      8, "prg143.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 1024,    3600, 21600},
    {6, "Post Archive",    5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
};

// ---- populateMSSQLArchivingRst: operation 102 of agent type 81.

inline constexpr OperationRow kMSSQLArchivingRstOperation = {81, 102, "SQL Server Archiving Restore", 10, 4};

inline constexpr PhaseRow kMSSQLArchivingRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Restore",      2, "prg143.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {3, "Import",       2, "prg143.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// clang-format on

}  // namespace sql_server_rows
