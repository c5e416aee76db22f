/*
 * Constant rows for three builders, each handed as an OperationTable to writeListedOperation by
 * SynthFull.cpp: an operation row per agent type, one phase table shared by every listed agent
 * type, and rules that replace single cells of the phase rows for a few agent types. An agent type
 * is written only if it has an operation row; any other gets 2 back and nothing is written.
 * kSynthFullSkipped is the one list read outside that path. populateSynthFull checks it first and
 * returns 1, and a static_assert in SynthFull.cpp fails the build if a skipped agent type also has
 * an operation row.
 */
#pragma once
// Rows of the synthetic full and mining backup builders (SynthFull.cpp), columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace synth_full_rows {
using namespace cell;

// clang-format off

// ---- populateSynthFull: operation 14 of the file-system, mail, database, SAN-volume, document,
// image and virtual-server agents.

inline constexpr OperationRow kSynthFullOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,   14, "FileSystem Synthetic Full",                   1, 13},
    {5,   14, "Sybase Synthetic Full",                       1, 13},
    {7,   14, "Lotus Notes Doc Synthetic Full",              1, 13},
    {8,   14, "MS Exchange Synthetic Full",                  1, 13},
    {10,  14, "Novell DirectoryService Synthetic Full",      1, 13},
    {12,  14, "Novell FileSystem Synthetic Full",            1, 13},
    {14,  14, "MS Exchange2000 Synthetic Full",              1, 13},
    {17,  14, "HP-UX 32-bit FileSystem Synthetic Full",      1, 13},
    {18,  14, "HP-UX 64-bit FileSystem Synthetic Full",      1, 13},
    {19,  14, "Solaris 32-bit FileSystem Synthetic Full",    1, 13},
    {20,  14, "Solaris 64-bit FileSystem Synthetic Full",    1, 13},
    {21,  14, "AIX FileSystem Synthetic Full",               1, 13},
    {22,  14, "Oracle Synthetic Full",                       1, 13},
    {24,  14, "SAN Volume Synthetic Full",                   1, 13},
    {25,  14, "ProxyHost Synthetic Full",                    1, 13},
    {29,  14, "Linux FileSystem Synthetic Full",             1, 13},
    {35,  14, "Exchange 5.5 Public Folder Synthetic Full",   1, 13},
    {36,  14, "UNIX TRU64 64-bit FileSystem Synthetic Full", 1, 13},
    {37,  14, "DB2 Synthetic Full",                          1, 13},
    {38,  14, "UNIX TRU64 32-bit FileSystem Synthetic Full", 1, 13},
    {40,  14, "Unix ProxyHost Synthetic Full",               1, 13},
    {41,  14, "Active Directory Synthetic Full",             1, 13},
    {44,  14, "Exchange 2000 Public Folder Synthetic Full",  1, 13},
    {46,  14, "Share Point Doc Synthetic Full",              1, 13},
    {48,  14, "SAN Volume Synthetic Full",                   1, 13},
    {52,  14, "Unix Lotus Notes Doc Synthetic Full",         1, 13},
    {54,  14, "Vantorel Mailbox Synthetic Full",             1, 13},
    {55,  14, "Vantorel Public Folder Synthetic Full",       1, 13},
    {60,  14, "Lotus Notes Doc 6.0 Synthetic Full",          1, 13},
    {62,  14, "Unix DB2 Synthetic Full",                     1, 13},
    {63,  14, "Apple FileSystem Synthetic Full",             1, 13},
    {64,  14, "SGI FileSystem Synthetic Full",               1, 13},
    {65,  14, "Image Level Synthetic Full",                  1, 13},
    {67,  14, "Compliance Archive Synthetic Full",           1, 13},
    {71,  14, "Netware Groupwise Synthetic Full",            1, 13},
    {74,  14, "BSD FileSystem Synthetic Full",               1, 13},
    {75,  14, "Image Level Synthetic Full",                  1, 13},
    {76,  14, "Proxy Host Image Synthetic Full",             1, 13},
    {78,  14, "Share Point V2 Doc Synthetic Full",           1, 13},
    {80,  14, "Oracle RAC Synthetic Full",                   1, 13},
    {81,  14, "SQL Server Synthetic Full",                   1, 13},
    {86,  14, "Netware on linux Synthetic Full",             1, 13},
    {87,  14, "Unix Proxy Host Image Synthetic Full",        1, 13},
    {90,  14, "Lotus Notes Tessaron Synthetic Full",         1, 13},
    {91,  14, "DPM Agent Synthetic Full",                    1, 13},
    {104, 14, "MySQL Synthetic Full",                        1, 13},
    {106, 14, "Virtual Server Synthetic Full",               1, 13},
    {125, 14, "PostGreSql Synthetic Full",                   1, 13},
    {134, 14, "Cloud Apps Synthetic Full",                   1, 13},
    {135, 14, "SAP HANA Synthetic Full",                     1, 13},
    {137, 14, "Exchange Skellin Synthetic Full",             1, 13},
    {139, 14, "Azure AD Synthetic Full",                     1, 13},
};

// The rows of every agent type but 54 and 106.
inline constexpr PhaseRow kSynthFullPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Index Restore",         4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "", 0, 1664,       3600,  21600},
    {2,  "Pre Scan",              5, "prg004.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "", 0, 8192,       0,     21600},
    {3,  "Scan",                  2, "prg019.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "", 0, 66576,      3600,  21600},
    {4,  "Post Scan",             5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "", 0, 8192,       0,     21600},
    {5,  "Preparation",           5, "prg027.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "", 0, 5120,       3600,  21600},
    {6,  "Synthetic Full Backup", 5, "prg027.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "", 0, 5632,       3600,  21600},
    {7,  "Archive Index",         4, "prg006.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "", 0, 2102784,    3600,  21600},
    {8,  "Create Content Index",  4, "prg096.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "", 0, 1536,       3600,  21600},
    {9,  "Archive Content Index", 4, "prg052.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "", 0, 5632,       3600,  21600},
    {10, "Finish",                5, "prg027.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {11, "Stubbing",              2, "prg097.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "", 0, 2147491840, 10800, 21600},
    {12, "Live Scan",             6, "prg098.exe", {0, 0, 0, 0},      0, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {13, "File Indexing",         6, "prg099.exe", {0, 0, 0, 0},      0, {1, 1800000}, "", 0, 8192,       3600,  21600},
};

inline constexpr AgentRule kSynthFullRules[] = {
    {{54}, {type(11, 2147483648)}},
    {{106}, {name(10, "Synthetic Full"), from(10, 9), exec(10, "NA"), type(10, 0), type(12, 1040), type(13, 1040)}},
};

// Agent types whose dispatchers call populateSynthFull but which have no synthetic full.
inline constexpr int kSynthFullSkipped[] = {2, 23, 103};

// ---- populateSynthFullForWindows: operation 14 of the Windows file-system and turbo NAS agents.

inline constexpr OperationRow kSynthFullForWindowsOperations[] = {
    // agent type, operation, opName (13's begins with a blank), maxInstances, numPhases
    {11, 14, "Windows 2000 FileSystem Synthetic Full",        1, 11},
    {13, 14, " Turbo NAS Synthetic FULL Backup",              1, 11},
    {33, 14, "WinXP 32-bit FileSystem Synthetic Full",        1, 11},
    {34, 14, "WinXP 64-bit FileSystem Synthetic Full",        1, 11},
    {42, 14, "Windows .Net 32-bit FileSystem Synthetic Full", 1, 11},
    {43, 14, "Windows .Net 64-bit FileSystem Synthetic Full", 1, 11},
    {88, 14, "Turbo Centera Synthetic FULL Backup",           1, 11},
};

// The rows of agent types 11, 33, 34, 42 and 43.
inline constexpr PhaseRow kSynthFullForWindowsPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Index Restore",         4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "", 0, 1664,    3600, 21600},
    {2,  "Pre Scan",              5, "prg004.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "", 0, 8192,    0,    21600},
    {3,  "Scan",                  6, "prg019.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "", 0, 66576,   3600, 21600},
    {4,  "Post Scan",             5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "", 0, 8192,    0,    21600},
    {5,  "Preparation",           5, "prg027.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "", 0, 5120,    3600, 21600},
    {6,  "Synthetic Full Backup", 5, "prg027.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "", 0, 5632,    3600, 21600},
    {7,  "System State Backup",   5, "prg027.exe", {1, 7, 10, 1200},  0, {1, 1800000}, "", 0, 5632,    3600, 21600},
    {8,  "Archive Index",         4, "prg006.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "", 0, 2102784, 3600, 21600},
    {9,  "Create Content Index",  4, "prg096.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "", 0, 1536,    3600, 21600},
    {10, "Archive Content Index", 4, "prg052.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "", 0, 5632,    3600, 21600},
    {11, "Finish",                5, "prg027.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,    3600, 21600},
};

// Agent types 13 and 88 write type 8192 on phases 7, 9 and 10, where the table has 5632, 1536 and
// 5632; these are the only cells the rule names for them. Agent types 11, 33, 34, 42 and 43 have
// no rule and write the table as it stands. An agent type outside the seven operation rows writes
// nothing, and writeListedOperation returns 2 for it.
inline constexpr AgentRule kSynthFullForWindowsRules[] = {
    {{13, 88}, {type(7, 8192), type(9, 8192), type(10, 8192)}},
};

// ---- populateFileSystemMiningBkpLike: operation 70 of the file-system, SQL Server and
// virtual-server agents.

inline constexpr OperationRow kMiningBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11,  70, "Windows 2000 FileSystem Mining Backup",        1, 6},
    {17,  70, "HP-UX 32-bit FileSystem Mining Backup",        1, 6},
    {18,  70, "HP-UX 64-bit FileSystem Mining Backup",        1, 6},
    {19,  70, "Solaris 32-bit FileSystem Mining Backup",      1, 6},
    {20,  70, "Solaris 64-bit FileSystem Mining Backup",      1, 6},
    {21,  70, "AIX FileSystem Mining Backup",                 1, 6},
    {29,  70, "Linux FileSystem Mining Backup",               1, 6},
    {33,  70, "Windows XP 32-bit FileSystem Mining Backup",   1, 6},
    {34,  70, "Windows XP 64-bit FileSystem Mining Backup",   1, 6},
    {36,  70, "UNIX TRU64 64-bit FileSystem Mining Backup",   1, 6},
    {38,  70, "UNIX TRU64 32-bit FileSystem Mining Backup",   1, 6},
    {42,  70, "Windows .Net 32-bit FileSystem Mining Backup", 1, 6},
    {43,  70, "Windows .Net 64-bit FileSystem Mining Backup", 1, 6},
    {63,  70, "Apple Mining Backup",                          1, 6},
    {64,  70, "SGI Mining Backup",                            1, 6},
    {74,  70, "BSD FileSystem Mining Backup",                 1, 6},
    {81,  70, "MSSQL Mining Backup",                          1, 6},
    {106, 70, "Virtual Server Mining Backup",                 1, 6},
};

// The rows of every agent type but 106.
inline constexpr PhaseRow kMiningBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 1066496, 3600, 21600},
    {2, "Index Restore",     4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 18048,   3600, 21600},
    {3, "Auxiliary Copy",    5, "prg055.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,    3600, 21600},
    {4, "Scan",              6, "prg019.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "", 0, 82960,   3600, 21600},
    {5, "Backup",            6, "prg020.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "", 0, 267776,  3600, 21600},
    {6, "Archive Index",     4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784, 3600, 21600},
};

// These are agent type 106's only differences from the mining rows. Phase 4, Scan, gets type 8192
// instead of 82960. Phase 5, Backup, runs from 2 instead of 6 and starts prg064.exe instead of
// prg020.exe. The other 17 listed agent types have no rule. Phases 1 to 3 and 6 are named by no
// rule, so an edit to them in kMiningBkpPhases reaches all 18 agent types, including 106.
inline constexpr AgentRule kMiningBkpRules[] = {
    {{106}, {type(4, 8192), from(5, 2), exec(5, "prg064.exe")}},
};

// clang-format on

}  // namespace synth_full_rows
