/*
 * Constant rows for two builders, each reached through writeGroupTyped in SnapBackup.cpp: an
 * operation row per agent type, one phase table shared by all of them, rules that swap the from
 * and exec cells of some phases for a few agent types, and a group list with a line of types per
 * phase. The builder finds the agent type's operation row and takes its phase rows from phasesFor.
 * It then overwrites the type of each phase named in the types list with the value in that agent
 * type's group column. The static_assert on groupTypesFit checks these arrays against each other
 * at compile time, so an edit that breaks their fit stops the build.
 */
#pragma once
// Rows of the snap backup and backup copy builders (SnapBackup.cpp), columns as in
// OperationTable.h.
#include <array>
#include <cstddef>

#include "jobmanager/OperationTable.h"

namespace snap_backup_rows {
using namespace cell;

// Phase types that differ between groups of agent types: one line per phase, one column per
// group in the order of the builder's group list. The first group writes the phase table's own
// types, so its column repeats the table.
template <std::size_t Groups>
struct TypesByGroup {
  // The phase number matched against the phase column of the builder's rows. groupTypesFit
  // requires it to name a phase of the phase table and to appear on no other line, so each phase
  // is overridden at most once. A phase with no line keeps the phase table's type for every group.
  // In the file-system snap backup these are phases 1, 3, 6, 13, 18 and 23; in the backup copy
  // they are phases 1, 3 to 7, 10, 14 and 15.
  int phase;
  // One type per group, indexed by the group's position in the builder's group list.
  // writeGroupTyped scans that list from the front until it finds the agent type, and uses the
  // index it stops at. Column 0 must equal the phase table's type for the phase, or groupTypesFit
  // fails the build. The element type is long long because some values, such as 8589934592, are
  // larger than a 32-bit int can hold. Adding a group means adding a column to every line and
  // raising Groups, since the fixed-extent span of groups in GroupTypedTable must match the group
  // array's length.
  std::array<long long, Groups> type;
};

// clang-format off

// ---- populateFSSnapBkpLike: operation 59 of the file-system, archiving, NAS and virtual-server
// agents.

inline constexpr OperationRow kFSSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11,  59, "Windows 2000 FileSystem Snap Backup",        1, 26},
    {13,  59, "NAS Snap Backup",                            1, 26},
    {17,  59, "HP-UX 32-bit FileSystem Snap Backup",        1, 26},
    {18,  59, "HP-UX 64-bit FileSystem Snap Backup",        1, 26},
    {19,  59, "Solaris 32-bit FileSystem Snap Backup",      1, 26},
    {20,  59, "Solaris 64-bit FileSystem Snap Backup",      1, 26},
    {21,  59, "AIX FileSystem Snap Backup",                 1, 26},
    {29,  59, "Linux FileSystem Snap Backup",               1, 26},
    {33,  59, "Windows XP 32-bit FileSystem Snap Backup",   1, 26},
    {34,  59, "Windows XP 64-bit FileSystem Snap Backup",   1, 26},
    {36,  59, "UNIX TRU64 64-bit FileSystem Snap Backup",   1, 26},
    {38,  59, "UNIX TRU64 32-bit FileSystem Snap Backup",   1, 26},
    {42,  59, "Windows .Net 32-bit FileSystem Snap Backup", 1, 26},
    {43,  59, "Windows .Net 64-bit FileSystem Snap Backup", 1, 26},
    {58,  59, "Windows Archiving Snap Backup",              1, 26},
    {63,  59, "Apple Snap Backup",                          1, 26},
    {64,  59, "Distributed UVA Snap Backup",                1, 26},
    {66,  59, "Unix Archiving Snap Backup",                 1, 26},
    {73,  59, "NTAP Archiving Snap Backup",                 1, 26},
    {74,  59, "BSD FileSystem Snap Backup",                 1, 26},
    {83,  59, "Netware Archiving Snap Backup",              1, 26},
    {88,  59, "CENTRA Snap Backup",                         1, 26},
    {106, 59, "Virtual Server Snap Backup",                 1, 26},
};

// The rows of the Unix file-system agents. Phase 8's type needs bit 33.
inline constexpr PhaseRow kFSSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",      4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",    0, 1066496,    3600,  21600},
    {2,  "Discover",               2, "prg061.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",    0, 8192,       3600,  21600},
    {3,  "Pre Backup",             5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",    0, 1044,       0,     21600},
    {4,  "FsUnixGravikScan",       2, "prg062.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "6,",  3, 66576,      3600,  21600},
    {5,  "Backup",                 2, "prg063.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "6,",  3, 262144,     3600,  21600},
    {6,  "Post Backup",            5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",    0, 131096,     0,     21600},
    {7,  "Pre Scan",               5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",    0, 1041,       0,     21600},
    {8,  "Scan",                   6, "prg019.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "11,", 7, 8589934592, 3600,  21600},
    {9,  "Catalog",                6, "prg020.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "11,", 7, 0,          3600,  21600},
    {10, "Gravik Server Update",   2, "prg068.exe", {0, 0, 0, 0},      0, {1, 1800000}, "11,", 7, 5632,       3600,  21600},
    {11, "Post Catalog",           5, "prg004.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",    0, 131090,     0,     21600},
    {12, "Create Recovery Point",  2, "prg054.exe", {1, 12, 10, 1200}, 0, {1, 1800000}, "",    0, 0,          3600,  21600},
    {13, "Archive Index",          4, "prg006.exe", {1, 13, 10, 1200}, 1, {1, 1800000}, "",    0, 2102784,    3600,  21600},
    {14, "Cleanup",                2, "prg021.exe", {1, 14, 10, 1200}, 0, {1, 1800000}, "",    0, 131072,     3600,  21600},
    {15, "Post Operation",         6, "prg007.exe", {1, 15, 10, 1200}, 1, {1, 1800000}, "",    0, 17424,      10800, 21600},
    {16, "BCD Index Restore",      4, "prg002.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "",    0, 5260800,    3600,  21600},
    {17, "Index Restore",          4, "prg002.exe", {1, 17, 10, 1200}, 1, {1, 1800000}, "",    0, 4212352,    3600,  21600},
    {18, "Auxiliary Copy",         5, "prg055.exe", {1, 18, 10, 1200}, 1, {1, 1800000}, "",    0, 4202496,    3600,  21600},
    {19, "Scan",                   6, "prg019.exe", {1, 19, 10, 1200}, 1, {1, 1800000}, "",    0, 4277264,    3600,  21600},
    {20, "Backup",                 6, "prg020.exe", {1, 20, 10, 1200}, 1, {1, 1800000}, "",    0, 4462080,    3600,  21600},
    {21, "Archive Index",          4, "prg006.exe", {1, 21, 10, 1200}, 1, {1, 1800000}, "",    0, 6297088,    3600,  21600},
    {22, "Stubbing",               2, "prg074.exe", {1, 22, 10, 1200}, 1, {1, 1800000}, "",    0, 2151677952, 10800, 21600},
    {23, "Import Analytics",       4, "prg050.exe", {1, 23, 10, 1200}, 1, {1, 1800000}, "",    0, 8192,       3600,  21600},
    {24, "Application Completion", 6, "prg076.exe", {1, 24, 10, 1200}, 1, {1, 1800000}, "",    0, 8192,       3600,  21600},
    {25, "Cleanup",                2, "prg021.exe", {1, 25, 10, 1200}, 0, {1, 1800000}, "",    0, 4333568,    3600,  21600},
    {26, "Post Operation",         6, "prg007.exe", {1, 26, 10, 1200}, 1, {1, 1800000}, "",    0, 4211728,    10800, 21600},
};

// The five groups whose order fixes the columns of kFSSnapBkpTypes. groupTypesFit demands that
// each agent type of kFSSnapBkpOperations sits in exactly one group, and that every grouped agent
// type has an operation row; the 11, 5, 4, 2 and 1 members add up to the 23 operation rows. Moving
// an agent type to another group changes only which type column it gets. Rules in kFSSnapBkpRules
// are keyed by agent type and still apply to it. An agent type with no operation row returns 2
// from writeGroupTyped before this list is searched.
inline constexpr AgentSet kFSSnapBkpGroups[] = {
    {17, 18, 19, 20, 21, 29, 36, 38, 63, 64, 74},  // Unix file system: the table's types
    {11, 33, 34, 42, 43},                          // Windows file system
    {58, 66, 73, 83},                              // archiving
    {13, 88},                                      // NAS
    {106},                                         // virtual server
};

// Worked case: agent type 106 is in the fifth group, index 4. Its phase 2 gets 1040 instead of the
// table's 8192, phase 5 gets 17040384 and phase 24 gets 0. Agent type 83 is in the archiving
// group, index 2, so its phase 22 gets 2151686144, while agent type 13 in the NAS group gets 8192
// there. writeGroupTyped lays these values over the rows returned by phasesFor, so for a listed
// phase this column, not the phase table, decides the type written.
inline constexpr TypesByGroup<5> kFSSnapBkpTypes[] = {
    // phase, Unix file system, Windows file system, archiving, NAS, virtual server
    {2,  {8192,       8192,       8192,       8192,       1040}},
    {4,  {66576,      8192,       8192,       8192,       8192}},
    {5,  {262144,     262144,     262144,     262144,     17040384}},
    {7,  {1041,       1041,       1041,       1041,       8192}},
    {8,  {8589934592, 8589934592, 8589934592, 8589934592, 8589942784}},
    {9,  {0,          0,          0,          8192,       1024}},
    {10, {5632,       8192,       8192,       8192,       8192}},
    {11, {131090,     131090,     131090,     131090,     8192}},
    {12, {0,          0,          8192,       8192,       8192}},
    {14, {131072,     131072,     8192,       8192,       8192}},
    {15, {17424,      17424,      4219920,    4219920,    4219920}},
    {16, {5260800,    5260800,    5268992,    5268992,    8192}},
    {17, {4212352,    4212352,    4220544,    4220544,    4220544}},
    {19, {4277264,    4277264,    4285456,    4285456,    8192}},
    {20, {4462080,    4462080,    4470272,    4470272,    4470272}},
    {21, {6297088,    6297088,    6305280,    6305280,    6305280}},
    {22, {2151677952, 2151677952, 2151686144, 8192,       8192}},
    {24, {8192,       8192,       8192,       8192,       0}},
    {25, {4333568,    4333568,    139264,     139264,     139264}},
    {26, {4211728,    4211728,    4219920,    4219920,    4219920}},
};

// The agent types that start other programs, or from other locations, than the table.
inline constexpr AgentRule kFSSnapBkpRules[] = {
    {{64},      {from(5, 8), exec(5, "prg066.exe")}},
    {{83},      {from(19, 6), exec(19, "prg069.NLM"), from(20, 6), exec(20, "prg072.NLM"),
                 from(22, 2), exec(22, "prg075.NLM")}},
    {{13, 88},  {from(5, 4), exec(5, "prg065.exe"), from(8, 4), exec(8, "prg067.exe"),
                 from(9, 4), exec(9, "prg020.exe"), from(19, 8), exec(19, "prg071.exe"),
                 from(20, 8), exec(20, "prg073.exe"), from(21, 8), exec(21, "prg006.exe")}},
    {{106},     {from(5, 2), exec(5, "prg064.exe"), from(9, 6), exec(9, "prg064.exe"),
                 from(20, 6), exec(20, "prg064.exe")}},
};

// ---- populateSnapToTapeBkp: operation 60 (backup copy) of file-system and database agents.

inline constexpr OperationRow kSnapToTapeBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,   60, "Oracle 7 Backup Copy",                       1, 16},
    {5,   60, "Sybase Backup Copy",                         1, 16},
    {9,   60, "Exchange DB Backup Copy",                    1, 16},
    {11,  60, "Windows 2000 FileSystem Backup Copy",        1, 16},
    {13,  60, "NAS Backup Copy",                            1, 16},
    {15,  60, "Exchange 2000 DB Backup Copy",               1, 16},
    {17,  60, "HP-UX 32-bit FileSystem Backup Copy",        1, 16},
    {18,  60, "HP-UX 64-bit FileSystem Backup Copy",        1, 16},
    {19,  60, "Solaris 32-bit FileSystem Backup Copy",      1, 16},
    {20,  60, "Solaris 64-bit FileSystem Backup Copy",      1, 16},
    {21,  60, "AIX FileSystem Backup Copy",                 1, 16},
    {22,  60, "Oracle 8 Backup Copy",                       1, 16},
    {23,  60, "Oracle 8i Backup Copy",                      1, 16},
    {29,  60, "Linux FileSystem Backup Copy",               1, 16},
    {33,  60, "Windows XP 32-bit FileSystem Backup Copy",   1, 16},
    {34,  60, "Windows XP 64-bit FileSystem Backup Copy",   1, 16},
    {36,  60, "UNIX TRU64 64-bit FileSystem Backup Copy",   1, 16},
    {37,  60, "DB2 Backup Copy",                            1, 16},
    {38,  60, "UNIX TRU64 32-bit FileSystem Backup Copy",   1, 16},
    {42,  60, "Windows .Net 32-bit FileSystem Backup Copy", 1, 16},
    {43,  60, "Windows .Net 64-bit FileSystem Backup Copy", 1, 16},
    {46,  60, "Share Point Doc Backup Copy",                1, 16},
    {53,  60, "Vantorel DB Backup Copy",                    1, 16},
    {58,  60, "Windows Archiving Backup Copy",              1, 16},
    {59,  60, "Lotus Notes DB Backup Copy",                 1, 16},
    {61,  60, "SAP Backup Copy",                            1, 16},
    {62,  60, "Unix DB2 Backup Copy",                       1, 16},
    {63,  60, "Apple Backup Copy",                          1, 16},
    {64,  60, "SGI Backup Copy",                            1, 16},
    {66,  60, "Unix Archiving Backup Copy",                 1, 16},
    {73,  60, "NTAP Archiving Backup Copy",                 1, 16},
    {74,  60, "BSD FileSystem Backup Copy",                 1, 16},
    {78,  60, "Share Point V2 Doc Backup Copy",             1, 16},
    {79,  60, "SAP DB Backup Copy",                         1, 16},
    {80,  60, "Oracle RAC Backup Copy",                     1, 16},
    {81,  60, "MSSQL Backup Copy",                          1, 16},
    {83,  60, "Netware Archiving Backup Copy",              1, 16},
    {84,  60, "Continuous Data Replication Backup Copy",    1, 16},
    {88,  60, "Centra Backup Copy",                         1, 16},
    {103, 60, "DB2 DPF Backup Copy",                        1, 16},
    {104, 60, "MySQL Backup Copy",                          1, 16},
    {106, 60, "Virtual Server Backup Copy",                 1, 16},
    {125, 60, "PostGreSql Backup Copy",                     1, 16},
    {135, 60, "SAP HANA Backup Copy",                       1, 16},
};

// The rows of the file-system agents. Phases 9, 12 and 13 are all "Backup".
inline constexpr PhaseRow kSnapToTapeBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore",     4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "", 0, 68175360,   3600,  21600},
    {2,  "Discover",              6, "prg061.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {3,  "EDC Preparation Phase", 2, "prg077.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "", 0, 67109904,   3600,  21600},
    {4,  "EDC Archive Index",     4, "prg006.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "", 0, 69211648,   3600,  21600},
    {5,  "BCD Index Restore",     4, "prg002.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "", 0, 1066496,    3600,  21600},
    {6,  "Index Restore",         4, "prg002.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "", 0, 18048,      3600,  21600},
    {7,  "Auxiliary Copy",        5, "prg055.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {8,  "Scan",                  6, "prg019.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "", 0, 82960,      3600,  21600},
    {9,  "Backup",                6, "prg020.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "", 0, 267776,     3600,  21600},
    {10, "Archive Index",         4, "prg006.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784,    3600,  21600},
    {11, "Stubbing",              2, "prg074.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "", 0, 2147483648, 10800, 21600},
    {12, "Backup",                6, "prg059",     {1, 12, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {13, "Backup",                6, "prg059",     {1, 13, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {14, "Import Analytics",      4, "prg050.exe", {1, 14, 10, 1200}, 1, {1, 1800000}, "", 0, 8192,       3600,  21600},
    {15, "Cleanup",               2, "prg021.exe", {1, 15, 10, 1200}, 0, {1, 1800000}, "", 0, 139264,     3600,  21600},
    {16, "Post Operation",        6, "prg007.exe", {1, 16, 10, 1200}, 1, {1, 1800000}, "", 0, 17424,      10800, 21600},
};

// The eight groups of the backup copy, in the column order of kSnapToTapeBkpTypes. The fifth
// group, agent types 81, 104 and 125, has no label and is named by its members in the types
// header. The 16, 4, 4, 1, 3, 2, 1 and 13 members add up to the 44 operation rows. groupTypesFit
// fails the build if any operation row's agent type is in no group or in two. Agent types 13, 88,
// 83 and 106 also have rules, which change the from and exec cells of some phases whatever their
// group's type column holds.
inline constexpr AgentSet kSnapToTapeBkpGroups[] = {
    {11, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74},  // file system: the table's types
    {58, 66, 73, 83},                                                  // archiving
    {2, 22, 23, 80},                                                   // Oracle
    {5},                                                               // Sybase
    {81, 104, 125},
    {13, 88},                                                          // NAS
    {106},                                                             // virtual server
    {9, 15, 37, 46, 53, 59, 61, 62, 78, 79, 84, 103, 135},             // all others
};

// Worked case: Oracle agent type 2 is at index 2, so phases 12 and 13 both get 267776 where the
// table has 8192, and phase 11 gets 8192 instead of 2147483648. Sybase agent type 5, at index 3,
// gets 267776 on phase 12 but keeps 8192 on phase 13, and gets 25616 on phase 16. The NAS and
// virtual-server groups get 17044992 on phase 9. Virtual server alone gets 1040 on phase 2 and
// 8192 on phase 8. The file-system column repeats the phase table, as groupTypesFit checks.
inline constexpr TypesByGroup<8> kSnapToTapeBkpTypes[] = {
    // phase, file system, archiving, Oracle, Sybase, 81/104/125, NAS, virtual server, all others
    {2,  {8192,       8192,       8192,   8192,   8192,   8192,     1040,     8192}},
    {8,  {82960,      82960,      82960,  82960,  82960,  82960,    8192,     82960}},
    {9,  {267776,     267776,     267776, 267776, 267776, 17044992, 17044992, 267776}},
    {11, {2147483648, 2147483648, 8192,   8192,   8192,   8192,     8192,     8192}},
    {12, {8192,       8192,       267776, 267776, 8192,   8192,     8192,     8192}},
    {13, {8192,       8192,       267776, 8192,   8192,   8192,     8192,     8192}},
    {16, {17424,      25616,      17424,  25616,  17424,  25616,    25616,    25616}},
};

// The agent types that start other programs, or from other locations, than the table.
inline constexpr AgentRule kSnapToTapeBkpRules[] = {
    {{83},     {from(8, 6), exec(8, "prg069.NLM"), from(9, 6), exec(9, "prg072.NLM"),
                from(11, 2), exec(11, "prg075.NLM")}},
    {{13, 88}, {from(8, 8), exec(8, "prg071.exe"), from(9, 8), exec(9, "prg073.exe"),
                from(10, 8), exec(10, "prg006.exe")}},
    {{106},    {from(9, 6), exec(9, "prg064.exe")}},
};

// clang-format on

}  // namespace snap_backup_rows
