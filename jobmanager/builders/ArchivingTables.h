#pragma once
// Rows of the archiving builders (Archiving.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace archiving_rows {
using namespace cell;

// clang-format off

// ---- populateEX2KArchivingBkp and populateEX2KMiningArchiver: operations 4 and 70 of the mail
// and document archiving agents.

inline constexpr OperationRow kEX2KArchivingBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {45, 4, "Exchange 2000 Archiving uVa Backup", 1, 9},
    {56, 4, "Vantorel Archiving uVa Backup",      1, 9},
    {57, 4, "Exchange 5.5 Archiving uVa Backup",  1, 9},
    {67, 4, "Compliance Archive",                 1, 9},
    {68, 4, "Compliance Archive",                 1, 9},
    {82, 4, "Archive",                            1, 9},
    {89, 4, "SharePoint Archive",                 1, 9},
};

// The rows of agent type 45.
inline constexpr PhaseRow kEX2KArchivingBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore",         4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600,  21600},
    {2, "Pre Archive",           5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,     21600},
    {3, "Create Index",          2, "prg116.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,", 2, 16384,   3600,  21600},
    {4, "Archive",               2, "prg097.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "5,", 2, 267776,  3600,  21600},
    {5, "Post Archive",          5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,     21600},
    {6, "Archive Index",         4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600,  21600},
    {7, "Create Content Index",  2, "prg051.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 24832,   3600,  21600},
    {8, "Archive Content Index", 4, "prg052.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 46592,   3600,  21600},
    {9, "Stubbing",              2, "prg097.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       10800, 21600},
};

inline constexpr AgentRule kEX2KArchivingBkpRules[] = {
    {{67, 68}, {pre(3, 0), pre(7, 0), pre(9, 0)}},
    {{56}, {type(4, 17044992)}},
};

inline constexpr OperationRow kEX2KMiningArchiverOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {45, 70, "Exchange 2000 Mining Archiver",           1, 8},
    {56, 70, "Vantorel Mining Archiver",                1, 8},
    {57, 70, "Exchange 5.5 Mining Archiver",            1, 8},
    {67, 70, "Exchange Compliance Mining Archive",      1, 8},
    {68, 70, "Exchange 5.5 Compliance Mining Archiver", 1, 8},
    {82, 70, "Exchange Public Archiver",                1, 8},
    {89, 70, "SharePoint Mining Archiver",              1, 8},
};

// The rows of agent type 45.
inline constexpr PhaseRow kEX2KMiningArchiverPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1066496, 3600,  21600},
    {2, "Index Restore",     4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600,  21600},
    {3, "Pre Archive",       5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,     21600},
    {4, "Create Index",      2, "prg116.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,", 3, 16384,   3600,  21600},
    {5, "Archive",           2, "prg097.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,", 3, 267776,  3600,  21600},
    {6, "Post Archive",      5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,     21600},
    {7, "Archive Index",     4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600,  21600},
    {8, "Stubbing",          2, "prg097.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       10800, 21600},
};

inline constexpr AgentRule kEX2KMiningArchiverRules[] = {
    {{56}, {type(5, 17040896)}},
};

// The programs of both mail and document archivers, all started from 2: backup phases 3, 4 and
// 9, mining-archiver phases 4, 5 and 8.
struct MailArchiverPrograms {
  int agentType;
  const char* createIndex;
  const char* archive;
  const char* lastName;
  const char* last;
};

inline constexpr MailArchiverPrograms kMailArchiverPrograms[] = {
    // agent type, "Create Index", "Archive", last phase (name, program)
    {45, "prg116.exe", "prg097.exe", "Stubbing", "prg097.exe"},
    {56, "prg117.exe", "prg097.exe", "Stubbing", "prg097.exe"},
    {57, "prg118.exe", "prg122.exe", "Stubbing", "prg122.exe"},
    {67, "prg119.exe", "prg097.exe", "Cleanup",  "prg097.exe"},
    {68, "prg120.exe", "prg123.exe", "Cleanup",  "prg123.exe"},
    {82, "prg121.exe", "prg097.exe", "Stubbing", "prg097.exe"},
    {89, "prg102.exe", "prg124.exe", "Stubbing", "prg124.exe"},
};

// ---- populateFSArchivingBkp and populateFSMiningArchiver: operations 4 and 70 of the file,
// notes and store archiving agents.

inline constexpr OperationRow kFSArchivingBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {58,  4, "Windows Archiving Backup",     1, 12},
    {66,  4, "Unix Archiving Backup",        1, 12},
    {73,  4, "NTAP Archiving Backup",        1, 12},
    {83,  4, "Netware Archiving Backup",     1, 12},
    {90,  4, "Lotus Notes Archiving Backup", 1, 12},
    {124, 4, "Content Store Backup",         1, 12},
    {131, 4, "Object Store Backup",          1, 12},
};

// The rows of agent types 58, 73 and 131.
inline constexpr PhaseRow kFSArchivingBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Finish Synthetic Full", 5, "prg027.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 8192,    3600,  21600},
    {2,  "Index Restore",         4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 18048,   3600,  21600},
    {3,  "Pre Scan",              5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1041,    0,     21600},
    {4,  "Scan",                  2, "prg019.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,", 3, 82960,   3600,  21600},
    {5,  "Post Scan",             5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 131090,  0,     21600},
    {6,  "Pre Archiving",         5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,     21600},
    {7,  "Archive",               2, "prg020.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "8,", 6, 267776,  3600,  21600},
    {8,  "Post Archive",          5, "prg004.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,     21600},
    {9,  "Archive Index",         4, "prg006.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600,  21600},
    {10, "Create Content Index",  2, "prg051.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 24832,   3600,  21600},
    {11, "Archive Content Index", 4, "prg052.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 46592,   3600,  21600},
    {12, "Stubbing",              2, "prg074.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       10800, 21600},
};

inline constexpr AgentRule kFSArchivingBkpRules[] = {
    {{90}, {type(1, 524288)}},
};

// The programs of the "Scan", "Archive" and "Stubbing" phases, all three started from one
// location: backup phases 4, 7 and 12, mining-archiver phases 4, 7 and 10.
struct FSArchiverPrograms {
  int agentType;
  int from;
  const char* scan;
  const char* archive;
  const char* stubbing;
};

inline constexpr FSArchiverPrograms kFSArchivingBkpPrograms[] = {
    // agent type, from, exec of phases 4, 7 and 12
    {58,  2, "prg019.exe", "prg020.exe", "prg074.exe"},
    {66,  2, "prg125.exe", "prg126.exe", "prg074.exe"},
    {73,  2, "prg019.exe", "prg020.exe", "prg074.exe"},
    {83,  2, "prg069.NLM", "prg072.NLM", "prg075.NLM"},
    {90,  6, "prg070.exe", "prg127.exe", "prg128.exe"},
    {124, 8, "prg019.exe", "prg020.exe", "prg074.exe"},
    {131, 2, "prg019.exe", "prg020.exe", "prg074.exe"},
};

inline constexpr OperationRow kFSMiningArchiverOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {58, 70, "Windows Mining Archiver", 1, 10},
    {66, 70, "Unix Mining Archiver",    1, 10},
    {73, 70, "NTAP Mining Archiver",    1, 10},
    {83, 70, "Netware Mining Archiver", 1, 10},
    {90, 70, "Lotus Mining Archiver",   1, 10},
};

// The rows of agent types 58 and 73.
inline constexpr PhaseRow kFSMiningArchiverPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 1066496, 3600,  21600},
    {2,  "Index Restore",     4, "prg002.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 18048,   3600,  21600},
    {3,  "Pre Scan",          5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1041,    0,     21600},
    {4,  "Scan",              2, "prg019.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "5,", 3, 82960,   3600,  21600},
    {5,  "Post Scan",         5, "prg004.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 131090,  0,     21600},
    {6,  "Pre Archiving",     5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,     21600},
    {7,  "Archive",           2, "prg020.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "8,", 6, 267776,  3600,  21600},
    {8,  "Post Archive",      5, "prg004.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,     21600},
    {9,  "Archive Index",     4, "prg006.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 2102784, 3600,  21600},
    {10, "Stubbing",          2, "prg074.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 0,       10800, 21600},
};

inline constexpr FSArchiverPrograms kFSMiningArchiverPrograms[] = {
    // agent type, from, exec of phases 4, 7 and 10
    {58, 2, "prg019.exe", "prg020.exe", "prg074.exe"},
    {66, 2, "prg125.exe", "prg126.exe", "prg074.exe"},
    {73, 2, "prg019.exe", "prg020.exe", "prg074.exe"},
    {83, 2, "prg069.NLM", "prg072.NLM", "prg075.NLM"},
    {90, 2, "prg070.exe", "prg049.exe", "prg128.exe"},
};

// clang-format on

}  // namespace archiving_rows
