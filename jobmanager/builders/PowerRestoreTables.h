/*
 * Holds the constant rows that PowerRestore.cpp wraps into three OperationTable values, one each
 * for populatePowerRst, populatePwrSearchAndRetrieve and populateSearchAndRetrieve. Each set pairs
 * an operation array keyed by agent type with one phase array that every agent type in the set
 * shares, plus an optional rule array that changes single phase cells for listed agent types. The
 * two skip lists are read by the guards in PowerRestore.cpp before writeListedOperation is called,
 * so a skipped agent type never reaches the writer. All arrays are inline constexpr, which lets
 * the static_assert in PowerRestore.cpp check the tables at compile time.
 */
#pragma once
// Rows of the power restore and find-and-retrieve builders (PowerRestore.cpp), columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace power_restore_rows {
using namespace cell;

// clang-format off

// ---- populatePowerRst: operation 54 with five phases. The names are those of each agent type's
// ordinary restore. No agent entry passes 1000, but the builder accepts it.

// The guard: the Skellin mailbox agent has no power restore, though its dispatcher asks for one;
// it gets no row, and the builder still returns 1.
inline constexpr int kPowerRstSkipped[] = {137};

// Rows run in ascending agent type, and each row declares 5 phases to match the five entries of
// kPowerRstPhases. maxInstances is 1 for agent types 8, 14, 35, 36, 38, 41, 44, 46, 54, 55 and 78,
// and 10 for every other row. Agent types 24 and 48 share the name "SAN Volume Restore", and 65
// and 75 share "Image Level Restore"; each still has its own row keyed by its number. Agent type
// 137 has no row, in line with kPowerRstSkipped.
inline constexpr OperationRow kPowerRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,    54, "FileSystem Restore",                         10, 5},
    {7,    54, "LNotesDoc Restore",                          10, 5},
    {8,    54, "Exchange Mailbox Restore",                   1,  5},
    {10,   54, "Novell DirectoryService Restore",            10, 5},
    {11,   54, "Windows 2000 FileSystem Restore",            10, 5},
    {12,   54, "Novell FileSystem Restore",                  10, 5},
    {13,   54, "NAS Restore",                                10, 5},
    {14,   54, "Exchange 2000 Mailbox Restore",              1,  5},
    {17,   54, "HP-UX 32-bit FileSystem Restore",            10, 5},
    {18,   54, "HP-UX 64-bit FileSystem Restore",            10, 5},
    {19,   54, "Solaris 32-bit FileSystem Restore",          10, 5},
    {20,   54, "Solaris 64-bit FileSystem Restore",          10, 5},
    {21,   54, "AIX FileSystem Restore",                     10, 5},
    {24,   54, "SAN Volume Restore",                         10, 5},
    {25,   54, "ProxyHost Restore",                          10, 5},
    {29,   54, "Linux FileSystem Restore",                   10, 5},
    {33,   54, "WinXP 32-bit FS Restore",                    10, 5},
    {34,   54, "WinXP 64-bit FS Restore",                    10, 5},
    {35,   54, "Exchange 5.5 Public Folder Restore",         1,  5},
    {36,   54, "UNIX TRU64 64-bit FileSystem Restore",       1,  5},
    {38,   54, "UNIX TRU64 32-bit FileSystem Restore",       1,  5},
    {40,   54, "Unix ProxyHost Restore",                     10, 5},
    {41,   54, "Active Directory Restore",                   1,  5},
    {42,   54, "Windows .Net 32-bit FS Restore",             10, 5},
    {43,   54, "Windows .Net 64-bit FS Restore",             10, 5},
    {44,   54, "Exchange 2000 Public Folder Restore",        1,  5},
    {45,   54, "Ex2K Archiving Recovery",                    10, 5},
    {46,   54, "SharePoint Doc Restore",                     1,  5},
    {48,   54, "SAN Volume Restore",                         10, 5},
    {52,   54, "UNIX LNotesDoc Restore",                     10, 5},
    {54,   54, "Vantorel Mailbox Restore",                   1,  5},
    {55,   54, "Vantorel Public Folder Restore",             1,  5},
    {56,   54, "Vantorel Archiving Recovery",                10, 5},
    {57,   54, "Exchange 5.5 Archiving Recovery",            10, 5},
    {58,   54, "Windows File System Archiving Recovery",     10, 5},
    {60,   54, "LNotesDoc 6.0 Restore",                      10, 5},
    {63,   54, "Apple FileSystem Restore",                   10, 5},
    {64,   54, "SGI FileSystem Restore",                     10, 5},
    {65,   54, "Image Level Restore",                        10, 5},
    {66,   54, "Unix File System Archiving Recovery",        10, 5},
    {67,   54, "Exchange Compliance Archiving Recovery",     10, 5},
    {68,   54, "Exchange 5.5 Compliance Archiving Recovery", 10, 5},
    {71,   54, "Netware Groupwise Restore",                  10, 5},
    {73,   54, "NTAP Archiving Recovery",                    10, 5},
    {74,   54, "BSD Restore",                                10, 5},
    {75,   54, "Image Level Restore",                        10, 5},
    {76,   54, "Proxy Host Image Restore",                   10, 5},
    {78,   54, "SharePoint V2 Doc Restore",                  1,  5},
    {82,   54, "Exchange Public Folder Archiving Recovery",  10, 5},
    {83,   54, "Netware File System Archiving Recovery",     10, 5},
    {86,   54, "Netware on linux Restore",                   10, 5},
    {87,   54, "Unix Proxy Host Image Restore",              10, 5},
    {88,   54, "Centera Restore",                            10, 5},
    {89,   54, "SharePoint Archiving Recovery",              10, 5},
    {90,   54, "Lotus Notes Archiving Recovery",             10, 5},
    {91,   54, "DPM Agent Restore",                          10, 5},
    {106,  54, "Virtual Server Restore",                     10, 5},
    {1000, 54, "TrovServ ER Restore",                        10, 5},
};

// One phase list serves every agent type in kPowerRstOperations; only kPowerRstRules changes it.
// In each row the second restart value equals the phase number, 1 to 5. Phase 2, "Restore", is the
// only one with an interruption list, "3,5,", and a resume value, 1; the others have an empty list
// and 0. The update time-out is 0 for the pre and post phases and 3600 for the three middle ones,
// while the total is 21600 in every row. Phases 3 and 4 both run prg085.exe and differ only in
// number, name, restart and type (0 against 8192).
inline constexpr PhaseRow kPowerRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {2, "Restore",      9, "prg092.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,5,", 1, 0,      3600, 21600},
    {3, "Zip",          2, "prg085.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",     0, 0,      3600, 21600},
    {4, "Zip2",         2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {5, "Post Restore", 5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
};

// Each rule names agent types and the phase cell they get in place of the shared row. The
// archiving agent types see phase 2 as "Recover", and the compliance-archiving types 67 and 68 see
// it as "Retrieve", while all other types keep "Restore". For example, agent type 58 writes phases
// 1 to 5 as in kPowerRstPhases except that phase 2 is named "Recover". Every agent type listed
// here also has a row in kPowerRstOperations.
inline constexpr AgentRule kPowerRstRules[] = {
    {{45, 56, 57, 58, 66, 73, 82, 83, 89, 90}, {name(2, "Recover")}},
    {{67, 68}, {name(2, "Retrieve")}},
};

// ---- populatePwrSearchAndRetrieve: operation 55; it declares five phases and writes phases 2 to
// 5, with no "Find" phase. No agent entry passes 1000, but the builder accepts it.

// The guard: the Skellin mailbox agent has no power find-and-retrieve, though its dispatcher asks
// for one; it gets no row, and the builder still returns 1.
inline constexpr int kPwrSearchAndRetrieveSkipped[] = {137};

// Rows match kPowerRstOperations one for one in agent type and maxInstances, except that agent
// type 106 has no row here. Each opName replaces "Restore" or "Recovery" with "Power Find And
// Retrieve". The table is built with no rules, so the archiving and compliance types get the phase
// names exactly as listed in kPwrSearchAndRetrievePhases.
inline constexpr OperationRow kPwrSearchAndRetrieveOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,    55, "FileSystem Power Find And Retrieve",                        10, 5},
    {7,    55, "LNotesDoc Power Find And Retrieve",                         10, 5},
    {8,    55, "Exchange Mailbox Power Find And Retrieve",                  1,  5},
    {10,   55, "Novell DirectoryService Power Find And Retrieve",           10, 5},
    {11,   55, "Windows 2000 FileSystem Power Find And Retrieve",           10, 5},
    {12,   55, "Novell FileSystem Power Find And Retrieve",                 10, 5},
    {13,   55, "NAS Power Find And Retrieve",                               10, 5},
    {14,   55, "Exchange 2000 Mailbox Power Find And Retrieve",             1,  5},
    {17,   55, "HP-UX 32-bit FileSystem Power Find And Retrieve",           10, 5},
    {18,   55, "HP-UX 64-bit FileSystem Power Find And Retrieve",           10, 5},
    {19,   55, "Solaris 32-bit FileSystem Power Find And Retrieve",         10, 5},
    {20,   55, "Solaris 64-bit FileSystem Power Find And Retrieve",         10, 5},
    {21,   55, "AIX FileSystem Power Find And Retrieve",                    10, 5},
    {24,   55, "SAN Volume Power Find And Retrieve",                        10, 5},
    {25,   55, "ProxyHost Power Find And Retrieve",                         10, 5},
    {29,   55, "Linux FileSystem Power Find And Retrieve",                  10, 5},
    {33,   55, "WinXP 32-bit FS Power Find And Retrieve",                   10, 5},
    {34,   55, "WinXP 64-bit FS Power Find And Retrieve",                   10, 5},
    {35,   55, "Exchange 5.5 Public Folder Power Find And Retrieve",        1,  5},
    {36,   55, "UNIX TRU64 64-bit FileSystem Power Find And Retrieve",      1,  5},
    {38,   55, "UNIX TRU64 32-bit FileSystem Power Find And Retrieve",      1,  5},
    {40,   55, "Unix ProxyHost Power Find And Retrieve",                    10, 5},
    {41,   55, "Active Directory Power Find And Retrieve",                  1,  5},
    {42,   55, "Windows .Net 32-bit FS Power Find And Retrieve",            10, 5},
    {43,   55, "Windows .Net 64-bit FS Power Find And Retrieve",            10, 5},
    {44,   55, "Exchange 2000 Public Folder Power Find And Retrieve",       1,  5},
    {45,   55, "Ex2K Archiving Power Find And Retrieve",                    10, 5},
    {46,   55, "SharePoint Doc Power Find And Retrieve",                    1,  5},
    {48,   55, "SAN Volume Power Find And Retrieve",                        10, 5},
    {52,   55, "UNIX LNotesDoc Power Find And Retrieve",                    10, 5},
    {54,   55, "Vantorel Mailbox Power Find And Retrieve",                  1,  5},
    {55,   55, "Vantorel Public Folder Power Find And Retrieve",            1,  5},
    {56,   55, "Vantorel Archiving Power Find And Retrieve",                10, 5},
    {57,   55, "Exchange 5.5 Archiving Power Find And Retrieve",            10, 5},
    {58,   55, "Windows File System Archiving Power Find And Retrieve",     10, 5},
    {60,   55, "LNotesDoc 6.0 Power Find And Retrieve",                     10, 5},
    {63,   55, "Apple FileSystem Power Find And Retrieve",                  10, 5},
    {64,   55, "SGI FileSystem Power Find And Retrieve",                    10, 5},
    {65,   55, "Image Level Power Find And Retrieve",                       10, 5},
    {66,   55, "Unix File System Archiving Power Find And Retrieve",        10, 5},
    {67,   55, "Exchange Compliance Archiving Power Find And Retrieve",     10, 5},
    {68,   55, "Exchange 5.5 Compliance Archiving Power Find And Retrieve", 10, 5},
    {71,   55, "Netware Groupwise Power Find And Retrieve",                 10, 5},
    {73,   55, "NTAP Archiving Power Find And Retrieve",                    10, 5},
    {74,   55, "BSD Power Find And Retrieve",                               10, 5},
    {75,   55, "Image Level Power Find And Retrieve",                       10, 5},
    {76,   55, "Proxy Host Image Power Find And Retrieve",                  10, 5},
    {78,   55, "SharePoint V2 Doc Power Find And Retrieve",                 1,  5},
    {82,   55, "Exchange Public Folder Archiving Power Find And Retrieve",  10, 5},
    {83,   55, "Netware File System Archiving Power Find And Retrieve",     10, 5},
    {86,   55, "Netware on linux Power Find And Retrieve",                  10, 5},
    {87,   55, "Unix Proxy Host Image Power Find And Retrieve",             10, 5},
    {88,   55, "Centera Power Find And Retrieve",                           10, 5},
    {89,   55, "SharePoint Archiving Power Find And Retrieve",              10, 5},
    {90,   55, "Lotus Notes Archiving Power Find And Retrieve",             10, 5},
    {91,   55, "DPM Agent Power Find And Retrieve",                         10, 5},
    {1000, 55, "TrovServ ER Power Find And Retrieve",                       10, 5},
};

// Phase numbers start at 2, and the second restart value follows them in every row but "Cleanup".
// That row has an all-zero restart value and pre 0. "Retrieve" interrupts phase 5 only and resumes
// at 2; it has from 9 here, against 5 in kSearchAndRetrievePhases. Cleanup's type is 141312 here,
// against 133120 there. The pre-restore row matches phase 1 of kPowerRstPhases except for its
// phase and restart numbers, and the post-restore row is identical to phase 5 there.
inline constexpr PhaseRow kPwrSearchAndRetrievePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {2, "Pre Restore",  5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {3, "Retrieve",     9, "prg017.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,", 2, 0,      3600, 21600},
    {4, "Cleanup",      5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",   0, 141312, 3600, 21600},
    {5, "Post Restore", 5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// ---- populateSearchAndRetrieve: operation 49 with five phases, for the compliance-archiving
// agent types only.

inline constexpr OperationRow kSearchAndRetrieveOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {67, 49, "Exchange Compliance Archiving Find And Retrieve",     10, 5},
    {68, 49, "Exchange 5.5 Compliance Archiving Find And Retrieve", 10, 5},
};

// All five phases are written, starting with "Find", which runs prg017.exe just as "Retrieve" and
// "Cleanup" do. "Retrieve" interrupts phases 4 and 5 and resumes at 2. No rules apply, so agent
// types 67 and 68 get identical phase rows and differ only in their opName.
inline constexpr PhaseRow kSearchAndRetrievePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Find",         5, "prg017.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 0,      3600, 21600},
    {2, "Pre Restore",  5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {3, "Retrieve",     5, "prg017.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,5,", 2, 0,      3600, 21600},
    {4, "Cleanup",      5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 133120, 3600, 21600},
    {5, "Post Restore", 5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
};

// clang-format on

}  // namespace power_restore_rows
