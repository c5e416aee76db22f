#pragma once
// Rows of the job-based restore, media prediction, system recovery, offline mining restore and
// archive restore builders (RecoveryRestore.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace recovery_restore_rows {
using namespace cell;

// clang-format off

// ---- populateIndexFreeRst: operation 40 with four phases. Agent type 20's name keeps its stray
// blank.

// The guard: the Skellin mailbox agent has no job-based restore, though its dispatcher asks for
// one; it gets no row, and the builder still returns 1.
inline constexpr int kIndexFreeRstSkipped[] = {137};

inline constexpr OperationRow kIndexFreeRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,    40, "NT File System Job Based Restore",                    10, 4},
    {2,    40, "Oracle Restore Job Based Restore",                    10, 4},
    {5,    40, "Sybase Job Based Restore",                            10, 4},
    {8,    40, "Exchange Mailbox Job Based Restore",                  10, 4},
    {11,   40, "Windows 2000 FileSystem Job Based Restore",           10, 4},
    {12,   40, "Novell File System Job Based Restore",                10, 4},
    {13,   40, "NAS Job Based Restore",                               10, 4},
    {14,   40, "Exchange 2000 Mailbox Job Based Restore",             10, 4},
    {17,   40, "HP-UX 32-bit File System Job Based Restore",          10, 4},
    {18,   40, "HP-UX 64-bit File System Job Based Restore",          10, 4},
    {19,   40, "Solaris 32-bit File System Job Based Restore",        10, 4},
    {20,   40, "Solaris 64-bit FileS ystem Job Based Restore",        10, 4},
    {21,   40, "AIX File System Job Based Restore",                   10, 4},
    {22,   40, "Oracle Restore Job Based Restore",                    10, 4},
    {23,   40, "Oracle Restore Job Based Restore",                    10, 4},
    {25,   40, "ProxyHost Job Based Restore",                         10, 4},
    {29,   40, "Linux File System Job Based Restore",                 10, 4},
    {33,   40, "WinXP 32-bit File System Job Based Restore",          10, 4},
    {34,   40, "WinXP 64-bit File System Job Based Restore",          10, 4},
    {36,   40, "UNIX TRU64 64-bit File System Job Based Restore",     1,  4},
    {37,   40, "DB2 Job Based Restore",                               10, 4},
    {38,   40, "UNIX TRU64 32-bit File System Job Based Restore",     1,  4},
    {40,   40, "Unix ProxyHost Job Based Restore",                    10, 4},
    {42,   40, "Windows .Net 32-bit File System Job Based Restore",   10, 4},
    {43,   40, "Windows .Net 64-bit File System Job Based Restore",   10, 4},
    {45,   40, "Exchange 2000 Quillet Job Based Restore",             10, 4},
    {53,   40, "Vantorel Database Job Based Restore",                 10, 4},
    {54,   40, "Vantorel Mailbox Job Based Restore",                  10, 4},
    {56,   40, "Vantorel Archiving Job Based Restore",                10, 4},
    {57,   40, "Exchange 5.5 Quillet Job Based Restore",              10, 4},
    {58,   40, "Windows File System Archiving Job Based Restore",     10, 4},
    {61,   40, "SAP for Oracle Job Based Restore",                    10, 4},
    {62,   40, "UNIX DB2 Job Based Restore",                          10, 4},
    {63,   40, "Apple File System Job Based Restore",                 10, 4},
    {64,   40, "SGI File System Job Based Restore",                   10, 4},
    {66,   40, "Unix File System Archiving Job Based Restore",        10, 4},
    {67,   40, "Exchange Compliance Archiving Job Based Restore",     10, 4},
    {68,   40, "Exchange 5.5 Compliance Archiving Job Based Restore", 10, 4},
    {73,   40, "File Share Archiver Job Based Restore",               10, 4},
    {74,   40, "BSD Job Based Restore",                               10, 4},
    {80,   40, "Oracle Restore Job Based Restore",                    10, 4},
    {81,   40, "Microsoft SQL Server Job Based Restore",              10, 4},
    {83,   40, "Netware File System Archiving Job Based Restore",     10, 4},
    {86,   40, "Netware on Linux Job Based Restore",                  10, 4},
    {89,   40, "SharePoint Archiving Job Based Restore",              10, 4},
    {90,   40, "Lotus Notes Archiving Job Based Restore",             10, 4},
    {91,   40, "DPM Agent Job Based Restore",                         10, 4},
    {103,  40, "DB2 DPF Job Based Restore",                           10, 4},
    {125,  40, "PostgreSQL Job Based Restore",                        10, 4},
    {135,  40, "SAP Hana Job Based Restore",                          10, 4},
    {1000, 40, "TrovServ ER Job Based Restore",                       10, 4},
};

// The post-restore phase has type 80 here, and "Zip" names itself as its interruption and resume
// phase.
inline constexpr PhaseRow kIndexFreeRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48, 0,    21600},
    {2, "Restore",      5, "prg093.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 0,  3600, 21600},
    {3, "Post Restore", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 80, 0,    21600},
    {4, "Zip",          2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,", 4, 0,  3600, 21600},
};

inline constexpr AgentRule kIndexFreeRstRules[] = {
    {{2, 22, 23, 80}, {type(4, 8192)}},
};

// ---- populateMediaPrediction: operation 26 with one phase, for any agent type; the rows list
// the agent types of a full run.

// The guard: the Skellin and Azure AD mailbox agents have no media prediction, though their
// dispatcher asks for one; they get no row, and the builder still returns 1.
inline constexpr int kMediaPredictionSkipped[] = {137, 139};

inline constexpr OperationRow kMediaPredictionOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,   26, "Media Prediction", 10, 1},
    {6,   26, "Media Prediction", 10, 1},
    {7,   26, "Media Prediction", 10, 1},
    {8,   26, "Media Prediction", 10, 1},
    {10,  26, "Media Prediction", 10, 1},
    {11,  26, "Media Prediction", 10, 1},
    {12,  26, "Media Prediction", 10, 1},
    {13,  26, "Media Prediction", 10, 1},
    {14,  26, "Media Prediction", 10, 1},
    {17,  26, "Media Prediction", 10, 1},
    {18,  26, "Media Prediction", 10, 1},
    {19,  26, "Media Prediction", 10, 1},
    {20,  26, "Media Prediction", 10, 1},
    {21,  26, "Media Prediction", 10, 1},
    {25,  26, "Media Prediction", 10, 1},
    {29,  26, "Media Prediction", 10, 1},
    {33,  26, "Media Prediction", 10, 1},
    {34,  26, "Media Prediction", 10, 1},
    {35,  26, "Media Prediction", 10, 1},
    {36,  26, "Media Prediction", 10, 1},
    {38,  26, "Media Prediction", 10, 1},
    {40,  26, "Media Prediction", 10, 1},
    {41,  26, "Media Prediction", 10, 1},
    {42,  26, "Media Prediction", 10, 1},
    {43,  26, "Media Prediction", 10, 1},
    {44,  26, "Media Prediction", 10, 1},
    {45,  26, "Media Prediction", 10, 1},
    {46,  26, "Media Prediction", 10, 1},
    {51,  26, "Media Prediction", 10, 1},
    {52,  26, "Media Prediction", 10, 1},
    {54,  26, "Media Prediction", 10, 1},
    {55,  26, "Media Prediction", 10, 1},
    {56,  26, "Media Prediction", 10, 1},
    {57,  26, "Media Prediction", 10, 1},
    {58,  26, "Media Prediction", 10, 1},
    {59,  26, "Media Prediction", 10, 1},
    {60,  26, "Media Prediction", 10, 1},
    {63,  26, "Media Prediction", 10, 1},
    {64,  26, "Media Prediction", 10, 1},
    {65,  26, "Media Prediction", 10, 1},
    {66,  26, "Media Prediction", 10, 1},
    {67,  26, "Media Prediction", 10, 1},
    {68,  26, "Media Prediction", 10, 1},
    {71,  26, "Media Prediction", 10, 1},
    {73,  26, "Media Prediction", 10, 1},
    {74,  26, "Media Prediction", 10, 1},
    {75,  26, "Media Prediction", 10, 1},
    {76,  26, "Media Prediction", 10, 1},
    {77,  26, "Media Prediction", 10, 1},
    {78,  26, "Media Prediction", 10, 1},
    {82,  26, "Media Prediction", 10, 1},
    {83,  26, "Media Prediction", 10, 1},
    {86,  26, "Media Prediction", 10, 1},
    {87,  26, "Media Prediction", 10, 1},
    {88,  26, "Media Prediction", 10, 1},
    {89,  26, "Media Prediction", 10, 1},
    {90,  26, "Media Prediction", 10, 1},
    {91,  26, "Media Prediction", 10, 1},
    {106, 26, "Media Prediction", 10, 1},
    {128, 26, "Media Prediction", 10, 1},
};

inline constexpr PhaseRow kMediaPredictionPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Restore", 5, "prg017.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

inline constexpr AgentRule kMediaPredictionRules[] = {
    {{128}, {exec(1, "prg094.exe")}},
};

// ---- populateUnixSRRestore: operation 48 with three phases, for any agent type; the rows list
// the Unix file-system agent types that its only caller passes.

inline constexpr OperationRow kUnixSRRestoreOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {17, 48, "SR System Recovery", 10, 3},
    {18, 48, "SR System Recovery", 10, 3},
    {19, 48, "SR System Recovery", 10, 3},
    {20, 48, "SR System Recovery", 10, 3},
    {21, 48, "SR System Recovery", 10, 3},
    {29, 48, "SR System Recovery", 10, 3},
    {36, 48, "SR System Recovery", 10, 3},
    {38, 48, "SR System Recovery", 10, 3},
    {63, 48, "SR System Recovery", 10, 3},
    {64, 48, "SR System Recovery", 10, 3},
    {74, 48, "SR System Recovery", 10, 3},
};

inline constexpr PhaseRow kUnixSRRestorePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Restore",      2, "prg095.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,", 1, 0,      3600, 21600},
    {3, "Post Restore", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// ---- populateOfflineMiningRst: operation 66 with five phases.

inline constexpr OperationRow kOfflineMiningRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {41, 66, "Active Directory Offline Mining Restore",  1, 5},
    {46, 66, "SharePoint Offline Mining Restore",        1, 5},
    {78, 66, "SharePoint V2 Doc Offline Mining Restore", 1, 5},
};

// The rows of agent types 46 and 78.
inline constexpr PhaseRow kOfflineMiningRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {2, "Restore",      2, "prg091.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,5,", 1, 0,      3600, 21600},
    {3, "Cleanup",      5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312, 3600, 21600},
    {4, "Zip",          2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {5, "Post Restore", 5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
};

inline constexpr AgentRule kOfflineMiningRstRules[] = {
    {{41}, {exec(2, "prg090.exe")}},
};

// ---- populateTessaronRst: one phase "Recover", under the operation type the caller gives. The
// archiving agent types are given 29 and 25, the virtual-server and object-store ones 29 only.

// Under operation 29 the phase has no update time-out.
inline constexpr OperationRow kTessaronRstRecallOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {45,  29, "Ex2K Archiving Restore",                50, 1},
    {56,  29, "Vantorel Archiving Restore",            50, 1},
    {57,  29, "Exchange 5.5 Archiving Restore",        50, 1},
    {58,  29, "Windows File System Archiving Restore", 50, 1},
    {66,  29, "Unix File System Archiving Restore",    50, 1},
    {73,  29, "NTAP Archiving Restore",                50, 1},
    {82,  29, "Recover",                               50, 1},
    {83,  29, "Netware File System Archiving Restore", 50, 1},
    {89,  29, "SharePoint Archiving Restore",          50, 1},
    {90,  29, "Lotus Notes Archiving Restore",         50, 1},
    {106, 29, "VirtualServer Archiving restore",       50, 1},
    {124, 29, "Content Store restore",                 50, 1},
    {131, 29, "Object Store restore",                  50, 1},
};

inline constexpr PhaseRow kTessaronRstRecallPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Recover", 5, "prg161.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 0, 21600},
};

inline constexpr OperationRow kTessaronRstArchiveOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {45,  25, "Ex2K Archiving Restore",                50, 1},
    {56,  25, "Vantorel Archiving Restore",            50, 1},
    {57,  25, "Exchange 5.5 Archiving Restore",        50, 1},
    {58,  25, "Windows File System Archiving Restore", 50, 1},
    {66,  25, "Unix File System Archiving Restore",    50, 1},
    {73,  25, "NTAP Archiving Restore",                50, 1},
    {82,  25, "Recover",                               50, 1},
    {83,  25, "Netware File System Archiving Restore", 50, 1},
    {89,  25, "SharePoint Archiving Restore",          50, 1},
    {90,  25, "Lotus Notes Archiving Restore",         50, 1},
};

inline constexpr PhaseRow kTessaronRstArchivePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Recover", 5, "prg161.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// The mail-archiving agent types run their own program under either operation.
inline constexpr AgentRule kTessaronRstRules[] = {
    {{45, 56, 57, 82}, {exec(1, "prg001.exe")}},
};

// clang-format on

}  // namespace recovery_restore_rows
