/*
 * Holds the constant rows for the SharePoint document backup (operation 4) and snap backup
 * (operation 59), each listing agent types 46 and 78. Each operation has one phase table written
 * out for a single agent type, plus an AgentRule list whose cell setters replace cells for the
 * agent types a rule lists, so the other agent type's rows are derived rather than repeated. The
 * backup table holds agent 78's 18 phases and its rules turn them into agent 46's. The snap table
 * holds agent 46's 16 phases and one rule turns them into agent 78's.
 */
#pragma once
// Rows of the document builders (Document.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace document_rows {
using namespace cell;

// clang-format off

// ---- populateSharePointBkp: operation 4 of the document agents. Each agent type writes phases 1
// to its numPhases.

inline constexpr OperationRow kSharePointBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {46, 4, "Share Point Doc Backup",    1, 16},
    {78, 4, "Share Point V2 Doc Backup", 1, 18},
};

// The rows of agent type 78.
inline constexpr PhaseRow kSharePointBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",       4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 68175360,   3600,  21600},
    {2,  "EDC Preparation Phase",   2, "prg077.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 67109904,   3600,  21600},
    {3,  "Mining Archive Index",    4, "prg006.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 69211648,   3600,  21600},
    {4,  "Finish Synthetic Full",   5, "prg027.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",    0, 524288,     3600,  21600},
    {5,  "Index Restore",           4, "prg002.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0, 18048,      3600,  21600},
    {6,  "Pre Backup",              5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 1044,       0,     21600},
    {7,  "Scan",                    2, "prg112.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "15,", 6, 17408,      3600,  21600},
    {8,  "SQL Transaction Logs",    6, "prg060.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "15,", 6, 5632,       3600,  21600},
    {9,  "SQL Differential Backup", 6, "prg060.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "15,", 6, 5632,       3600,  21600},
    {10, "SQL Backup",              6, "prg060.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "15,", 6, 5632,       3600,  21600},
    {11, "FS Synthetic Full",       5, "prg027.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 5632,       3600,  21600},
    {12, "FS Scan",                 6, "prg019.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",    0, 82960,      3600,  21600},
    {13, "FS Backup",               6, "prg020.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 8656384,    3600,  21600},
    {14, "Backup",                  2, "prg113.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "15,", 6, 25433600,   3600,  21600},
    {15, "Post Backup",             5, "prg004.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0, 131096,     0,     21600},
    {16, "Archive Index",           4, "prg006.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,    3600,  21600},
    {17, "Stubbing",                6, "prg074.exe", {1, 17, 10, 1200}, 1, {1, 1800000}, "",    0, 2147483648, 10800, 21600},
    {18, "Finalize",                2, "prg114.exe", {1, 18, 10, 1200}, 1, {1, 1800000}, "",    0, 0,          10800, 21600},
};

// All four rules apply to agent 46 only, so agent 78 writes the phase table unchanged. Traced for
// 46: phase 7 becomes "Create Index" run by prg101.exe instead of "Scan" by prg112.exe. Phases 8
// and 9 move from 6 to 2, switch from prg060.exe to prg101.exe and take type 8192 instead of 5632.
// Phases 10 to 13 take type 8192, replacing 5632, 5632, 82960 and 8656384. Phase 14 runs
// prg107.exe with type 267776 instead of prg113.exe with 25433600. Since 46 declares 16 phases,
// its rows stop at "Archive Index" and never reach the Stubbing and Finalize rows.
inline constexpr AgentRule kSharePointBkpRules[] = {
    {{46}, {name(7, "Create Index"), exec(7, "prg101.exe")}},
    // the SQL transaction-log and differential phases run the index program of phase 7
    {{46}, {from(8, 2), exec(8, "prg101.exe"), type(8, 8192), from(9, 2), exec(9, "prg101.exe"), type(9, 8192)}},
    {{46}, {type(10, 8192), type(11, 8192), type(12, 8192), type(13, 8192)}},
    {{46}, {exec(14, "prg107.exe"), type(14, 267776)}},
};

// ---- populateSharePointSnapBkp: operation 59 of the document agents.

inline constexpr OperationRow kSharePointSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {46, 59, "Share Point Doc Snap Backup",    1, 16},
    {78, 59, "Share Point V2 Doc Snap Backup", 1, 16},
};

// The rows of agent type 46.
inline constexpr PhaseRow kSharePointSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",     4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0,  68175360, 3600,  21600},
    {2,  "EDC Preparation Phase", 2, "prg077.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0,  67109904, 3600,  21600},
    {3,  "Mining Archive Index",  4, "prg006.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0,  69211648, 3600,  21600},
    {4,  "Finish Synthetic Full", 5, "prg027.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",    0,  524288,   3600,  21600},
    {5,  "Index Restore",         4, "prg002.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "",    0,  18048,    3600,  21600},
    {6,  "Pre Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0,  1044,     0,     21600},
    {7,  "Create Index",          2, "prg101.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "14,", 6,  17408,    3600,  21600},
    {8,  "Backup",                2, "prg107.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "14,", 6,  267776,   3600,  21600},
    {9,  "SQL Backup",            6, "prg060.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "14,", 0,  5632,     3600,  21600},
    {10, "FS Backup",             6, "prg063.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "14,", 6,  262656,   3600,  21600},
    {11, "FS Synthetic Full",     5, "prg027.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0,  8192,     3600,  21600},
    {12, "FS Scan",               6, "prg019.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "14,", 12, 82960,    3600,  21600},
    {13, "FS Catalog",            6, "prg020.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "14,", 6,  8656384,  3600,  21600},
    {14, "Post Backup",           5, "prg004.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "",    0,  131096,   0,     21600},
    {15, "Archive Index",         4, "prg006.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0,  2102784,  3600,  21600},
    {16, "Stubbing",              6, "prg074.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "",    0,  8192,     10800, 21600},
};

// Only agent 78 has a rule, so agent 46 writes the phase table as listed. For 78, phase 7 is
// renamed "Scan" and runs prg102.exe instead of prg101.exe. Phase 8 keeps its name "Backup" but
// runs prg108.exe with type 17044992 instead of prg107.exe with 267776. The other 14 phases, and
// every cell of phases 7 and 8 not named here, such as the "14," on-interrupt entry and resume 6,
// are the same for both agent types.
inline constexpr AgentRule kSharePointSnapBkpRules[] = {
    {{78}, {name(7, "Scan"), exec(7, "prg102.exe"), exec(8, "prg108.exe"), type(8, 17044992)}},
};

// clang-format on

}  // namespace document_rows
