#pragma once
// Rows of the SRM, continuous-data-replication, external-data-connector, Documentum and
// distributed-system builders (SRMAndDistributed.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace srm_rows {
using namespace cell;

// clang-format off

// ---- populateSRMLike: the SRM scan, operation 58, of the database, NetWare, Unix
// file-system, Exchange and SharePoint SRM agents (607's opName is "SRM Sharepoint").

inline constexpr OperationRow kSRMLikeOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {601, 58, "SRM Oracle",     1, 3},
    {602, 58, "SRM SQL",        1, 3},
    {604, 58, "SRM NetWare",    1, 3},
    {605, 58, "SRM UnixFS",     1, 3},
    {606, 58, "SRM Exchange",   1, 3},
    {607, 58, "SRM Sharepoint", 1, 3},
};

// The rows of agent type 601.
inline constexpr PhaseRow kSRMLikePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Operation",  5, "prg004.exe", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 1,        0, 21600},
    {2, "Oracle Check",   6, "prg189.exe", {1, 2, 5, 600}, 0, {1, 1800000}, "", 0, 16777216, 0, 21600},
    {3, "Post Operation", 5, "prg004.exe", {1, 3, 5, 600}, 1, {1, 1800000}, "", 0, 2,        0, 21600},
};

// Phase 2 of every other agent type: its name, from, exec and pre.
inline constexpr AgentRule kSRMLikeRules[] = {
    {{602}, {name(2, "SQL Check"),        from(2, 2), exec(2, "prg190.exe"), pre(2, 0)}},
    {{604}, {name(2, "NetWare Check"),    from(2, 6), exec(2, "prg191.exe"), pre(2, 0)}},
    {{605}, {name(2, "UnixFS Check"),     from(2, 2), exec(2, "prg192.exe"), pre(2, 1)}},
    {{606}, {name(2, "Exchange Check"),   from(2, 2), exec(2, "prg193.exe"), pre(2, 1)}},
    {{607}, {name(2, "Sharepoint Check"), from(2, 2), exec(2, "prg194.exe"), pre(2, 1)}},
};

// ---- populateSRMFSLike: the SRM scan, operation 58, of the file-system SRM agents.

inline constexpr OperationRow kSRMFSLikeOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {600, 58, "SRM WinFS", 1, 9},
    {603, 58, "SRM NAS",   1, 9},
};

// The rows of agent type 600.
inline constexpr PhaseRow kSRMFSLikePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Operation",    5, "prg004.exe", {1, 1, 5, 600},   1, {1, 1800000}, "",   0, 1,        0,    21600},
    {2, "WinFS Check",      2, "prg196.exe", {1, 2, 5, 600},   1, {1, 1800000}, "",   0, 16777216, 0,    21600},
    {3, "Scan",             2, "prg019.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 1, 82960,    3600, 21600},
    {4, "Post Operation",   5, "prg004.exe", {1, 4, 5, 600},   1, {1, 1800000}, "",   0, 2,        0,    21600},
    {5, "Pre Collection",   5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 8389652,  0,    21600},
    {6, "Data Collection",  2, "prg020.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "7,", 5, 8656384,  3600, 21600},
    {7, "Post Collection",  5, "prg004.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,   0,    21600},
    {8, "Archive Index",    4, "prg006.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,  3600, 21600},
    {9, "Import Analytics", 4, "prg050.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 33563648, 3600, 21600},
};

// The NAS agent checks with a program of its own and starts its scan and data collection from 8.
inline constexpr AgentRule kSRMFSLikeRules[] = {
    {{603}, {name(2, "NAS Check"), from(2, 6), exec(2, "prg195.exe"), from(3, 8), from(6, 8)}},
};

// ---- populateCDRJob: continuous data replication of agent type 84, phases 0 to 9, all run on
// the client.

inline constexpr OperationRow kCDRJobOperation = {84, 56, "Continuous data replication", 1, 10};

inline constexpr PhaseRow kCDRJobPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {0, "No sub state info",    2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {1, "Baseline Scan",        2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {2, "Baseline",             2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {3, "SmartSynch Scan",      2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {4, "Orphan processing",    2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {5, "Checksum Calculation", 2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {6, "SmartSynch",           2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {7, "SmartSynch Update",    2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {8, "Replicating",          2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {9, "Pending",              2, "/*client side*/", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateFDC: the external data connector of agent type 127.

inline constexpr OperationRow kFDCOperation = {127, 75, "External Data Connector", 1, 4};

inline constexpr PhaseRow kFDCPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Query",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 1040,    0,    21600},
    {2, "Query",      9, "prg201.EXE", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 8656384, 3600, 21600},
    {3, "Post Query", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 1040,    0,    21600},
    {4, "Merge",      9, "prg201.EXE", {1, 4, 10, 1200}, 1, {1, 1800000}, "", 0, 8656384, 3600, 21600},
};

// ---- populateDocumentumBkp: the Documentum backup.

inline constexpr OperationRow kDocumentumBkpOperation = {128, 4, "Documentum Backup", 1, 13};

inline constexpr PhaseRow kDocumentumBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Index Restore",          4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 18048,   3600, 21600},
    {2,  "Pre Backup",             2, "prg202",     {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 1040,    3600, 21600},
    {3,  "Full Text Index Backup", 2, "prg202",     {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 267776,  3600, 21600},
    {4,  "Pre DB Backup",          5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",    0, 1044,    3600, 21600},
    {5,  "Database Backup",        5, "prg058.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 267776,  3600, 21600},
    {6,  "Logs Backup",            5, "prg058.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "7,",  4, 5632,    3600, 21600},
    {7,  "Post DB Backup",         5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",    0, 131096,  0,    21600},
    {8,  "Pre SA Backup",          5, "prg004.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",    0, 1044,    3600, 21600},
    {9,  "Scan",                   2, "prg202",     {1, 9, 10, 1200},  1, {1, 1800000}, "11,", 8, 82960,   3600, 21600},
    {10, "Storage Area Backup",    2, "prg202",     {1, 10, 10, 1200}, 1, {1, 1800000}, "11,", 8, 267776,  3600, 21600},
    {11, "Post SA Backup",         5, "prg004.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,  0,    21600},
    {12, "Archive Index",          4, "prg006.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784, 3600, 21600},
    {13, "Post Backup",            2, "prg202",     {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 131088,  0,    21600},
};

// ---- populateDocumentumRst: the Documentum restore.

inline constexpr OperationRow kDocumentumRstOperation = {128, 5, "Documentum Restore", 10, 5};

inline constexpr PhaseRow kDocumentumRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",          5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 48,     0,    21600},
    {2, "Database Restore 1",   5, "prg058.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0,      3600, 21600},
    {3, "Database Restore 2",   5, "prg058.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 0,      3600, 21600},
    {4, "Content File Restore", 5, "prg094.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "", 0, 0,      3600, 21600},
    {5, "Post Restore",         5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "", 0, 131152, 0,    21600},
};

// ---- populateDistributedSystemBkp: the backup of the distributed-system agent.

inline constexpr OperationRow kDistributedSystemBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {301, 4, "Azure WebApps Backup", 1, 3},
};

inline constexpr PhaseRow kDistributedSystemBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Backup",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,     0,    21600},
    {2, "Backup",      2, "prg207.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,", 1, 17044992, 3600, 21600},
    {3, "Post Backup", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,   0,    21600},
};

// ---- populateDistributedSystemRst: the restore of the distributed-system agent.

inline constexpr OperationRow kDistributedSystemRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {301, 5, "Azure WebApps Restore", 1, 3},
};

inline constexpr PhaseRow kDistributedSystemRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 48,     0,    21600},
    {2, "Restore",      2, "prg207.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0,      3600, 21600},
    {3, "Post Restore", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 131152, 0,    21600},
};

// clang-format on

}  // namespace srm_rows
