/*
 * Holds the constant rows that Restore.cpp writes: one operation row per agent type, phase rows
 * shared by those agents, and rules that alter those phase rows for the agent types they list.
 * Restore.cpp joins kRstOperations, kRstPhases and kRstRules into one table, and copies
 * kSharepointRstPhases before editing it for agents other than the SharePoint V2 documents agent.
 * Every operation row here is operation 5, and each numPhases matches its phase list: nine rows in
 * kRstPhases, seven in kSharepointRstPhases. Each phase's restart cell repeats its own phase
 * number as the second value, except Cleanup, whose restart is all zeros and whose pre is 0.
 */
#pragma once
// Rows of the restore builders (Restore.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace restore_rows {
using namespace cell;

// clang-format off

// ---- populateRst: operation 5 with nine phases.

inline constexpr OperationRow kRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,    5, "FileSystem Restore",                         10, 9},
    {7,    5, "LNotesDoc Restore",                          10, 9},
    {8,    5, "Exchange Mailbox Restore",                   1,  9},
    {10,   5, "Novell DirectoryService Restore",            10, 9},
    {11,   5, "Windows 2000 FileSystem Restore",            10, 9},
    {12,   5, "Novell FileSystem Restore",                  10, 9},
    {13,   5, "NAS Restore",                                10, 9},
    {14,   5, "Exchange 2000 Mailbox Restore",              1,  9},
    {17,   5, "HP-UX 32-bit FileSystem Restore",            10, 9},
    {18,   5, "HP-UX 64-bit FileSystem Restore",            10, 9},
    {19,   5, "Solaris 32-bit FileSystem Restore",          10, 9},
    {20,   5, "Solaris 64-bit FileSystem Restore",          10, 9},
    {21,   5, "AIX FileSystem Restore",                     10, 9},
    {24,   5, "SAN Volume Restore",                         10, 9},
    {25,   5, "ProxyHost Restore",                          10, 9},
    {29,   5, "Linux FileSystem Restore",                   10, 9},
    {33,   5, "WinXP 32-bit FS Restore",                    10, 9},
    {34,   5, "WinXP 64-bit FS Restore",                    10, 9},
    {35,   5, "Exchange 5.5 Public Folder Restore",         1,  9},
    {36,   5, "UNIX TRU64 64-bit FileSystem Restore",       1,  9},
    {38,   5, "UNIX TRU64 32-bit FileSystem Restore",       1,  9},
    {40,   5, "Unix ProxyHost Restore",                     10, 9},
    {41,   5, "Active Directory Restore",                   1,  9},
    {42,   5, "Windows .Net 32-bit FS Restore",             10, 9},
    {43,   5, "Windows .Net 64-bit FS Restore",             10, 9},
    {44,   5, "Exchange 2000 Public Folder Restore",        1,  9},
    {45,   5, "Ex2K Archiving Recovery",                    10, 9},
    {46,   5, "SharePoint Doc Restore",                     1,  9},
    {48,   5, "SAN Volume Restore",                         10, 9},
    {52,   5, "UNIX LNotesDoc Restore",                     10, 9},
    {54,   5, "Vantorel Mailbox Restore",                   1,  9},
    {55,   5, "Vantorel Public Folder Restore",             1,  9},
    {56,   5, "Vantorel Archiving Recovery",                10, 9},
    {57,   5, "Exchange 5.5 Archiving Recovery",            10, 9},
    {58,   5, "Windows File System Archiving Recovery",     10, 9},
    {60,   5, "LNotesDoc 6.0 Restore",                      10, 9},
    {63,   5, "Apple FileSystem Restore",                   10, 9},
    {64,   5, "SGI FileSystem Restore",                     10, 9},
    {65,   5, "Image Level Restore",                        10, 9},
    {66,   5, "Unix File System Archiving Recovery",        10, 9},
    {67,   5, "Exchange Compliance Archiving Recovery",     10, 9},
    {68,   5, "Exchange 5.5 Compliance Archiving Recovery", 10, 9},
    {71,   5, "Netware Groupwise Restore",                  10, 9},
    {73,   5, "NTAP Archiving Recovery",                    10, 9},
    {74,   5, "BSD Restore",                                10, 9},
    {75,   5, "Image Level Restore",                        10, 9},
    {76,   5, "Proxy Host Image Restore",                   10, 9},
    {82,   5, "Exchange Public Folder Archiving Recovery",  10, 9},
    {83,   5, "Netware File System Archiving Recovery",     10, 9},
    {86,   5, "Netware on linux Restore",                   10, 9},
    {87,   5, "Unix Proxy Host Image Restore",              10, 9},
    {88,   5, "Centera Restore",                            10, 9},
    {89,   5, "SharePoint Archiving Recovery",              10, 9},
    {90,   5, "Lotus Notes Archiving Recovery",             10, 9},
    {91,   5, "DPM Agent Restore",                          10, 9},
    {106,  5, "Virtual Server Restore",                     10, 9},
    {124,  5, "Content Store Restore",                      10, 9},
    {131,  5, "Object Store Restore",                       10, 9},
    {134,  5, "Cloud Apps Restore",                         10, 9},
    {137,  5, "Exchange Skellin Restore",                   1,  9},
    {139,  5, "Azure AD Restore",                           10, 9},
    {1000, 5, "TrovServ ER Restore",                        10, 9},
};

// The rows of agent types 7, 8, 10, 14, 24, 25, 35, 40, 41, 44, 46, 48, 52, 54, 55, 60, 65, 75,
// 76, 86, 87, 88, 124, 131 and 1000; every other agent type edits them by the rules below.
inline constexpr PhaseRow kRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",    5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {2, "Restore",        5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,5,", 1, 0,      3600, 21600},
    {3, "Cleanup",        5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312, 3600, 21600},
    {4, "Zip",            2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {5, "Post Restore",   5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
    {6, "Client Cleanup", 8, "prg086.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {7, "Log Restore",    5, "prg017.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {8, "Post Operation", 6, "prg007.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {9, "Import",         2, "prg003.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
};

// One agent type can appear in several entries, each aimed at one phase, and no two entries set
// the same phase and column for one agent. Agent 106, for example, ends up with phase 2 onInt
// "3,6,5," and type 16777216, phase 3 onInt "6,", phase 4 type 0, and phase 6 from 5, exec
// "prg017.exe" and type 131072. Agent 139 gets from 2 and "prg084.exe" in phase 2, type 0 in phase
// 4 and type 131072 in phase 6. Agent 13 loses both restart and pre in phase 2 and also takes type
// 0 in phase 4.
inline constexpr AgentRule kRstRules[] = {
    // phase 2, name
    {{45, 56, 57, 58, 66, 73, 82, 83, 89, 90}, {name(2, "Recover")}},
    {{67, 68}, {name(2, "Retrieve")}},
    // phase 2, program
    {{71}, {from(2, 5), exec(2, "prg082.exe")}},
    {{137}, {from(2, 2), exec(2, "prg083.exe")}},
    {{139}, {from(2, 2), exec(2, "prg084.exe")}},
    // phase 2, restart: the NAS agent's restore is neither restartable nor pre-emptable
    {{13}, {restart(2, {0, 0, 0, 0}), pre(2, 0)}},
    // phase 2, interruption
    {{106}, {onInt(2, "3,6,5,"), type(2, 16777216)}},
    {{137}, {onInt(2, "")}},
    // phase 3
    {{106}, {onInt(3, "6,")}},
    // phase 4
    {{1, 11, 12, 13, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74, 91, 106, 139}, {type(4, 0)}},
    // phase 6
    {{106}, {from(6, 5), exec(6, "prg017.exe"), type(6, 131072)}},
    {{139}, {type(6, 131072)}},
    // phase 7
    {{64}, {type(7, 0)}},
    // phases 8 and 9
    {{134}, {type(8, 0), type(9, 0)}},
};

// ---- populateSharepointRst: the seven-phase restore of agent type 78.

inline constexpr OperationRow kSharepointRstOperation = {78, 5, "SharePoint V2 Doc Restore", 1, 7};

// Phases 2 to 5 share onInt "6,7,", the numbers of Cleanup and Post Restore here, just as "3,5,"
// in kRstPhases lists those two phases there. Their resume values run 2, 3, 4, 1. Phase 3 alone
// runs from 6, with "prg060.exe". Phase 4 alone carries type 16777216, which
// kSharepointRstOtherAgents sets to 0 for any other agent, so for such an agent phases 2 to 5 all
// have type 0.
inline constexpr PhaseRow kSharepointRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",   5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,       0,    21600},
    {2, "FS Restore",    5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "6,7,", 2, 0,        3600, 21600},
    {3, "Sql Restore",   6, "prg060.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "6,7,", 3, 0,        3600, 21600},
    {4, "Restore",       5, "prg017.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,7,", 4, 16777216, 3600, 21600},
    {5, "Index Restore", 5, "prg089.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,7,", 1, 0,        3600, 21600},
    {6, "Cleanup",       5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312,   3600, 21600},
    {7, "Post Restore",  5, "prg004.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",     0, 131152,   0,    21600},
};

// Phase 4's type belongs to agent type 78; any other agent type writes 0 there.
inline constexpr EditList kSharepointRstOtherAgents = {type(4, 0)};

// clang-format on

}  // namespace restore_rows
