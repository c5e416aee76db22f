#pragma once
// Rows of the mailbox builders (Mailbox.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace mailbox_rows {
using namespace cell;

// clang-format off

// ---- populateEXMBBkp: operation 4 of the mailbox, public-folder and directory agents. Each
// agent type writes phases 1 to its numPhases. The document agents 46 and 78 are accepted too,
// though their backup comes from populateSharePointBkp.

inline constexpr OperationRow kEXMBBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {8,   4, "Exchange Mailbox Backup",            1, 13},
    {14,  4, "Exchange 2000 Mailbox Backup",       1, 13},
    {35,  4, "Exchange 5.5 Public Folder Backup",  1, 10},
    {44,  4, "Exchange 2000 Public Folder Backup", 1, 10},
    {54,  4, "Vantorel Mailbox Backup",            1, 14},
    {55,  4, "Vantorel Public Folder Backup",      1, 10},
    {137, 4, "Exchange Skellin Backup",            1, 15},
    {139, 4, "Azure AD Backup",                    1, 15},
    {46,  4, "Share Point Doc Backup",             1, 10},
    {78,  4, "Share Point V2 Doc Backup",          1, 10},
};

// Phases 1 to 13 of agent type 8, phase 14 of 54, phase 15 of 137.
inline constexpr PhaseRow kEXMBBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",     4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 68175360,   3600,  21600},
    {2,  "EDC Preparation Phase", 2, "prg077.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 67109904,   3600,  21600},
    {3,  "Mining Archive Index",  4, "prg006.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 69211648,   3600,  21600},
    {4,  "Finish Synthetic Full", 5, "prg027.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",   0, 524288,     3600,  21600},
    {5,  "Index Restore",         4, "prg002.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",   0, 18048,      3600,  21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 1044,       0,     21600},
    {7,  "Create Index",          2, "prg100.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "9,", 6, 17408,      3600,  21600},
    {8,  "Backup",                5, "prg103.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "9,", 6, 267776,     3600,  21600},
    {9,  "Post Backup",           5, "prg004.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 131096,     0,     21600},
    {10, "Archive Index",         4, "prg006.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,    3600,  21600},
    {11, "Import Analytics",      4, "prg050.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 33562624,   3600,  21600},
    {12, "Create Content Index",  2, "prg051.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 24832,      3600,  21600},
    {13, "Archive Content Index", 4, "prg052.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",   0, 46592,      3600,  21600},
    {14, "Stubbing",              2, "prg097.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",   0, 2147483648, 10800, 21600},
    {15, "Finalize",              2, "prg009.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",   0, 0,          3600,  21600},
};

inline constexpr AgentRule kEXMBBkpRules[] = {
    // phase types
    {{137}, {type(1, 8192), type(2, 8192), type(3, 8192), type(4, 8192), type(5, 8192), type(7, 8192),
             type(14, 8192)}},
    {{139}, {type(7, 8192), type(14, 8192)}},
    // phase 7, program
    {{35, 44, 55, 46}, {exec(7, "prg101.exe")}},
    {{78}, {exec(7, "prg102.exe")}},
    // phase 8, name, program and type
    {{137, 139}, {name(8, "Archive")}},
    {{14}, {exec(8, "prg104.exe")}},
    {{35}, {exec(8, "prg105.exe")}},
    {{44}, {exec(8, "prg106.exe")}},
    {{54}, {exec(8, "prg109.exe"), type(8, 17044992)}},
    {{55}, {exec(8, "prg110.exe")}},
    {{137}, {from(8, 2), exec(8, "prg009.exe")}},
    {{139}, {from(8, 2), exec(8, "prg111.exe")}},
    {{46}, {from(8, 2), exec(8, "prg107.exe")}},
    {{78}, {from(8, 2), exec(8, "prg108.exe"), type(8, 17044992)}},
    // phase 15, program
    {{139}, {exec(15, "prg111.exe")}},
};

// ---- populateEXMBLikeMiningBkp: operation 70 of the same family and of the document agents.
// Agent type 44's name is that of its backup.

// The guard: the mailbox dispatcher asks for a mining backup of the Skellin agent as well; it
// has none, so it gets no row, and the builder still returns 1.
inline constexpr int kEXMBMiningBkpSkipped[] = {137};

inline constexpr OperationRow kEXMBMiningBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {8,  70, "Exchange Mailbox Mining Backup",           1, 7},
    {14, 70, "Exchange 2000 Mailbox Mining Backup",      1, 7},
    {35, 70, "Exchange 5.5 Public Folder Mining Backup", 1, 7},
    {44, 70, "Exchange 2000 Public Folder Backup",       1, 7},
    {46, 70, "Share Point Doc Mining Backup",            1, 7},
    {54, 70, "Vantorel Mailbox Mining Backup",           1, 7},
    {55, 70, "Vantorel Public Folder Mining Backup",     1, 7},
    {78, 70, "Share Point V2 Doc Mining Backup",         1, 7},
};

// The rows of agent type 8.
inline constexpr PhaseRow kEXMBMiningBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1066496, 3600, 21600},
    {2, "Index Restore",     4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {3, "Pre Backup",        5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4, "Create Index",      2, "prg100.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,", 3, 17408,   3600, 21600},
    {5, "Backup",            5, "prg103.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,", 3, 267776,  3600, 21600},
    {6, "Post Backup",       5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7, "Archive Index",     4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

inline constexpr AgentRule kEXMBMiningBkpRules[] = {
    // phase 4, program
    {{35, 44, 46, 55}, {exec(4, "prg101.exe")}},
    {{78}, {exec(4, "prg102.exe")}},
    // phase 5, program and type
    {{14}, {exec(5, "prg104.exe")}},
    {{35}, {exec(5, "prg105.exe")}},
    {{44}, {exec(5, "prg106.exe")}},
    {{46}, {from(5, 2), exec(5, "prg107.exe")}},
    {{54}, {exec(5, "prg109.exe"), type(5, 17044992)}},
    {{55}, {exec(5, "prg110.exe")}},
    {{78}, {from(5, 2), exec(5, "prg108.exe")}},
};

// ---- populateExchangeStubbing: operation 109 of agent type 137.

inline constexpr OperationRow kExchangeStubbingOperations[] = {
    {137, 109, "Exchange Skellin Stubbing", 1, 1},
};

inline constexpr PhaseRow kExchangeStubbingPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Cleanup", 2, "prg009.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 2164260864, 10800, 21600},
};

// ---- populateEXMBOnlineContentIndexLike: operation 57 of agent type 105.

inline constexpr OperationRow kEXMBOnlineContentIndexOperations[] = {
    {105, 57, "Exchange Mailbox Online CI", 1, 3},
};

inline constexpr PhaseRow kEXMBOnlineContentIndexPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Index",   5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 1044,   0,    21600},
    {2, "Index",       5, "prg109.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 1024,   3600, 21600},
    {3, "Post Backup", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 131096, 0,    21600},
};

// clang-format on

}  // namespace mailbox_rows
