#pragma once
// Rows of the file-system backup builders (FSBackup.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace fs_backup_rows {
using namespace cell;

// clang-format off

// ---- populateFSBkp: operation 4 of the generic file-system, NetWare, Lotus Notes, GroupWise,
// proxy-host and DPM agents.

inline constexpr OperationRow kFSBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,  4, "FileSystem Backup",                1, 14},
    {6,  4, "Lotus Notes Database Backup",      1, 11},
    {7,  4, "Lotus Notes Doc Backup",           1, 11},
    {10, 4, "Novell DirectoryService Backup",   1, 11},
    {12, 4, "Novell FileSystem Backup",         1, 11},
    {25, 4, "ProxyHost FileSystem Backup",      1, 11},
    {40, 4, "Unix ProxyHost FileSystem Backup", 1, 11},
    {51, 4, "Unix Lotus Notes Database Backup", 1, 11},
    {52, 4, "Unix Lotus Notes Doc Backup",      1, 11},
    {59, 4, "Lotus Notes Database 6.0 Backup",  1, 15},
    {60, 4, "Lotus Notes Doc 6.0 Backup",       1, 11},
    {71, 4, "Netware Groupwise Backup",         1, 9},
    {77, 4, "Lotus Notes Database 6.0 Backup",  1, 15},
    {86, 4, "Netware on linux Backup",          1, 11},
    {91, 4, "DPM Agent Backup",                 1, 11},
};

// The phases with the values of agent type 1. Each agent type writes phases 1 to its last phase;
// phase 15 runs the program of the agent's phase 7 (for agent type 1 that would be prg020.exe).
inline constexpr PhaseRow kFSBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 524288,    3600,  21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 18048,     3600,  21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 1041,      0,     21600},
    {4,  "Scan",                  2, "prg019.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,",  3, 82960,     3600,  21600},
    {5,  "Post Scan",             5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 131090,    0,     21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 1044,      0,     21600},
    {7,  "Backup",                2, "prg020.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "10,", 6, 267776,    3600,  21600},
    {8,  "SILO DDB Scan",         2, "prg019.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "10,", 6, 142677504, 3600,  21600},
    {9,  "SILO DDB Backup",       2, "prg020.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "10,", 6, 134485504, 3600,  21600},
    {10, "Post Backup",           5, "prg004.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,    0,     21600},
    {11, "Archive Index",         4, "prg006.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,   3600,  21600},
    {12, "Import Analytics",      4, "prg050.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 33562624,  3600,  21600},
    {13, "Create Content Index",  2, "prg051.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 24832,     3600,  21600},
    {14, "Archive Content Index", 4, "prg052.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",    0, 46592,     3600,  21600},
    {15, "Stubbing",              2, "prg020.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0, 0,         10800, 21600},
};

// The scan (4, 8) and backup (7, 9) phases run the agent's own programs, all four started from
// the same location.
struct FSBkpAgent {
  int agentType;
  int lastPhase;
  int from;  // of phases 4, 7, 8 and 9
  const char* scan;        // phase 4
  const char* backup;      // phase 7
  const char* siloScan;    // phase 8
  const char* siloBackup;  // phase 9
  EditList otherCells;
};

inline constexpr FSBkpAgent kFSBkpAgents[] = {
    // agent type, last phase, from, exec of phases 4, 7, 8 and 9, other cells
    {1,  14, 2, "prg019.exe", "prg020.exe", "prg019.exe", "prg020.exe", {}},
    {6,  11, 2, "prg035.exe", "prg041.exe", "prg035.exe", "prg041.exe", {}},
    {7,  11, 2, "prg031.exe", "prg040.exe", "prg031.exe", "prg040.exe", {}},
    {10, 11, 2, "prg030",     "prg039",     "prg030",     "prg039",     {}},
    {12, 11, 2, "prg028.NLM", "prg037.nlm", "prg028.NLM", "prg037.nlm", {}},
    {25, 11, 6, "prg019.exe", "prg020.exe", "prg019.exe", "prg020.exe", {}},
    {40, 11, 6, "prg019.exe", "prg020.exe", "prg019.exe", "prg020.exe", {}},
    {51, 11, 2, "prg033.exe", "prg043",     "prg033.exe", "prg043",     {}},
    {52, 11, 2, "prg031.exe", "prg042",     "prg031.exe", "prg042",     {}},
    {59, 15, 2, "prg032.exe", "prg045.exe", "prg032.exe", "prg045.exe", {exec(15, "prg045.exe")}},
    {60, 12, 6, "prg031.exe", "prg044.exe", "prg048.exe", "prg049.exe", {type(12, 33563648)}},
    {71, 11, 2, "prg034",     "prg047",     "prg034",     "prg047",     {type(2, 8192), type(11, 8192), pre(7, 0), pre(9, 0)}},
    {77, 15, 2, "prg033.exe", "prg046.exe", "prg033.exe", "prg046.exe", {exec(15, "prg046.exe")}},
    {86, 11, 2, "prg029",     "prg038",     "prg029",     "prg038",     {}},
    {91, 11, 2, "prg019.exe", "prg020.exe", "prg019.exe", "prg020.exe", {}},
};

// ---- populateWin2KFSBkp: operation 4 of the Windows file-system agents, operation 87 of the
// turbo NAS agents.

inline constexpr OperationRow kWin2KFSBkpOperations[] = {
    // agent type, operation, opName (13's begins with a blank), maxInstances, numPhases
    {11, 4,  "Windows 2000 FileSystem Backup",        1, 18},
    {13, 87, " Turbo NAS Backup",                     1, 18},
    {33, 4,  "Windows XP 32-bit FileSystem Backup",   1, 18},
    {34, 4,  "Windows XP 64-bit FileSystem Backup",   1, 18},
    {42, 4,  "Windows .Net 32-bit FileSystem Backup", 1, 18},
    {43, 4,  "Windows .Net 64-bit FileSystem Backup", 1, 18},
    {88, 87, "Turbo Centera Backup",                  1, 18},
};

// The rows of agent types 11, 33, 34, 42 and 43.
inline constexpr PhaseRow kWin2KFSBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 524288,     3600,  21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 18048,      3600,  21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 1041,       0,     21600},
    {4,  "Scan",                  6, "prg019.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,",  3, 82960,      3600,  21600},
    {5,  "Post Scan",             5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 131090,     0,     21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 8389652,    0,     21600},
    {7,  "Backup",                6, "prg020.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "11,", 6, 8656384,    3600,  21600},
    {8,  "SILO DDB Scan",         2, "prg019.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "11,", 6, 134300688,  3600,  21600},
    {9,  "SILO DDB Backup",       2, "prg020.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "11,", 6, 142874112,  3600,  21600},
    {10, "System State Backup",   2, "prg147.exe", {1, 10, 10, 1200}, 0, {1, 1800000}, "11,", 6, 5632,       3600,  21600},
    {11, "Post Backup",           5, "prg004.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,     0,     21600},
    {12, "Archive Index",         4, "prg006.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,    3600,  21600},
    {13, "Create Content Index",  2, "prg051.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 24832,      3600,  21600},
    {14, "Archive Content Index", 4, "prg052.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",    0, 46592,      3600,  21600},
    {15, "Stubbing",              6, "prg074.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0, 2147483648, 10800, 21600},
    {16, "Import Analytics",      4, "prg050.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "",    0, 33563648,   3600,  21600},
    {17, "Post Operation",        6, "prg007.exe", {1, 17, 10, 1200}, 1, {1, 1800000}, "",    0, 17424,      10800, 21600},
    {18, "Index Update",          6, "prg019.exe", {1, 18, 10, 1200}, 1, {1, 1800000}, "",    0, 17424,      10800, 21600},
};

inline constexpr AgentRule kWin2KFSBkpRules[] = {
    {{13, 88}, {type(10, 13824), type(11, 139288), type(17, 25616), type(18, 25616)}},
};

// ---- populateNASBkp: operation 4 of the NAS agents; both write the same phase rows.

inline constexpr OperationRow kNASBkpOperations[] = {
    {13, 4, "NAS Backup",     1, 7},
    {88, 4, "Centera Backup", 1, 7},
};

inline constexpr PhaseRow kNASBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore",    4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,    3600, 21600},
    {2, "Create Index",     4, "prg071.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 16384,    3600, 21600},
    {3, "Pre Backup",       5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,     0,    21600},
    {4, "Backup",           4, "prg073.exe", {1, 4, 10, 1200}, 0, {1, 1800000}, "5,", 3, 17044992, 3600, 21600},
    {5, "Post Backup",      5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,   0,    21600},
    {6, "Archive Index",    4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,  3600, 21600},
    {7, "Import Analytics", 4, "prg050.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 33563648, 3600, 21600},
};

// ---- populateWinFSImageBkpLike: operation 4 of the image-level agents.

inline constexpr OperationRow kWinFSImageBkpOperations[] = {
    {65, 4, "Image Level Backup", 1, 12},
    {75, 4, "Image Level Backup", 1, 12},
    {76, 4, "Image Level Backup", 1, 12},
    {87, 4, "Image Level Backup", 1, 12},
};

// The rows of agent types 65 and 75.
inline constexpr PhaseRow kWinFSImageBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",       0, 524288,  3600, 21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",       0, 18048,   3600, 21600},
    {3,  "Sync All Bitmaps",      2, "prg078.exe", {1, 3, 10, 1200},  0, {1, 1800000}, "",       0, 8192,    3600, 21600},
    {4,  "Pre Scan",              5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",       0, 1041,    0,    21600},
    {5,  "Scan",                  2, "prg079.exe", {1, 5, 10, 1200},  0, {1, 1800000}, "6,12,",  4, 82960,   3600, 21600},
    {6,  "Post Scan",             5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",       0, 131090,  0,    21600},
    {7,  "Pre Backup",            5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",       0, 1044,    0,    21600},
    {8,  "Backup",                2, "prg080.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "12,10,", 0, 267776,  3600, 21600},
    {9,  "Collect Meta Data",     2, "prg081.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "10,",    0, 0,       3600, 21600},
    {10, "Post Backup",           5, "prg004.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",       0, 131096,  0,    21600},
    {11, "Archive Index",         4, "prg006.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",       0, 2102784, 3600, 21600},
    {12, "Cleanup",               2, "prg021.exe", {1, 12, 10, 1200}, 0, {1, 1800000}, "",       0, 131072,  3600, 21600},
};

// The proxy-host image agents.
inline constexpr AgentRule kWinFSImageBkpRules[] = {
    {{76, 87}, {type(3, 0), pre(4, 0), pre(10, 0), from(5, 6), from(8, 6), from(9, 6), from(12, 6),
                restart(8, {1, 3, 10, 1200})}},
};

// clang-format on

}  // namespace fs_backup_rows
