#pragma once
// Rows of the workflow, content-index, information-management and case-manager builders
// (Workflow.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace workflow_rows {

// The agent type of an operation that its builder writes under whatever agent type it is given.
inline constexpr int kGivenAgentType = 0;

// clang-format off

// ---- populateWorkFlow: the workflow operation of agent type 72; it declares six phases and
// writes seven.

inline constexpr OperationRow kWorkFlowOperation = {72, 39, "WorkFlow", 1, 6};

inline constexpr PhaseRow kWorkFlowPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "OSSV",                   7, "",                               {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {2, "Mount Snap",             2, "prg156.exe",                     {1, 2, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {3, "Proxy Host File System", 7, "",                               {1, 3, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {4, "Proxy Host Image Level", 7, "",                               {1, 4, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {5, "Software Data Mover",    7, "",                               {1, 5, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {6, "Unmount Snap",           7, "Internal Thread in Job Manager", {1, 6, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {7, "Delete Snap",            7, "prg156.exe",                     {1, 7, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateSinglePhaseWorkFlow: three one-phase workflow jobs of agent type 1000, by operation
// type; only the phase name depends on the operation.

inline constexpr OperationRow kSinglePhaseWorkFlowOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1000, 61, "Backup Copy Workflow",     1, 1},
    {1000, 69, "Foreign Data Workflow",    1, 1},
    {1000, 95, "Delayed Catalog Workflow", 1, 1},
};

inline constexpr KeyedPhaseRow kSinglePhaseWorkFlowPhases[] = {
    // op, phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {61, 1, "BackupCopyWF",       7, "", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {69, 1, "ForeignDataWF",      7, "", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
    {95, 1, "CatalogSnapshotsWF", 7, "", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateOnlineContentIndex: the online content index of agent type 93; phase 2 keeps
// phase 1's restart values, restart phase 1 included.

inline constexpr OperationRow kOnlineContentIndexOperation = {93, 57, "Online Content Index", 1, 6};

inline constexpr PhaseRow kOnlineContentIndexPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Scan",   5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1041,   0,    21600},
    {2, "Scan",       2, "prg019.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "3,", 1, 66576,  3600, 21600},
    {3, "Post Scan",  5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 131090, 0,    21600},
    {4, "Pre Index",  5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,   0,    21600},
    {5, "Index",      2, "prg020.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 1024,   3600, 21600},
    {6, "Post Index", 5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096, 0,    21600},
};

// ---- populateInfoMgmt: the information-management job; phases 2 and 4 are both "Search", and
// "Zip" keeps the administrative restart values.

inline constexpr OperationRow kInfoMgmtOperation = {1000, 64, "Info Mgmt", 1, 13};

inline constexpr PhaseRow kInfoMgmtPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "IMPrePhase",               8, "prg197.exe", {1, 1, 10, 1800},  0, {1, 1800000}, "", 0, 8192, 3600, 21600},
    {2,  "Search",                   8, "prg198.exe", {1, 2, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {3,  "Tag",                      8, "prg199.exe", {1, 3, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {4,  "Search",                   8, "prg198.exe", {1, 4, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {5,  "LegalHold",                8, "prg198.exe", {1, 5, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {6,  "Legal hold restore",       9, "prg017.exe", {1, 6, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {7,  "Legal hold iFind",         8, "prg019.exe", {1, 7, 10, 1800},  1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {8,  "Legal hold backup",        8, "prg020.exe", {1, 8, 10, 1800},  1, {1, 1800000}, "", 0, 1536, 3600, 21600},
    {9,  "Legal hold archive index", 8, "prg006.exe", {1, 9, 10, 1800},  1, {1, 1800000}, "", 0, 1536, 3600, 21600},
    {10, "Record management",        9, "prg017.exe", {1, 10, 10, 1800}, 1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {11, "RestoreToResultSet",       9, "prg017.exe", {1, 11, 10, 1800}, 1, {1, 1800000}, "", 0, 0,    3600, 21600},
    {12, "IMPostPhase",              8, "prg200.exe", {1, 12, 10, 1800}, 0, {1, 1800000}, "", 0, 8192, 3600, 21600},
    {13, "Zip",                      8, "prg085.exe", {1, 13, 5, 600},   1, {1, 1800000}, "", 0, 0,    3600, 21600},
};

// ---- populateCaseManagerRefCopy: the reference copy, operation 133.

// Written under the agent type given (137 and 139 in a full run).
inline constexpr OperationRow kCaseManagerRefCopyOperation = {kGivenAgentType, 133, "Reference Copy", 1, 2};

inline constexpr PhaseRow kCaseManagerRefCopyPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Backup",        4, "prg205.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 17044992, 3600, 21600},
    {2, "Archive Index", 4, "prg006.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784,  3600, 21600},
};

// ---- populateCaseManagerRefCopyForFS: the file-system reference copy, operation 133.

// Written under the agent type given (33 and 29 in a full run).
inline constexpr OperationRow kCaseManagerRefCopyForFSOperation = {kGivenAgentType, 133, "Reference Copy", 1, 3};

inline constexpr PhaseRow kCaseManagerRefCopyForFSPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Preparation",   5, "prg027.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 17043456, 3600, 21600},
    {2, "Backup",        4, "prg203.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 17044992, 3600, 21600},
    {3, "Archive Index", 4, "prg006.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784,  3600, 21600},
};

// ---- populateCaseManagerIndexCopy: the case manager's index copy.

inline constexpr OperationRow kCaseManagerIndexCopyOperation = {1000, 134, "Index Copy", 1, 1};

inline constexpr PhaseRow kCaseManagerIndexCopyPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Import", 4, "prg206.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateAutoScalingIndexBackup: the autoscale index prepare, operation 150.

// Written under the agent type given (33 and 29 in a full run).
inline constexpr OperationRow kAutoScalingIndexBackupOperation = {kGivenAgentType, 150, "Autoscale Index Prepare", 1, 2};

inline constexpr PhaseRow kAutoScalingIndexBackupPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Prepare",       6, "prg063.exe", {1, 1, 5, 1200},  1, {1, 1800000}, "", 0, 0,       3600, 21600},
    {2, "Archive Index", 4, "prg006.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 2102784, 3600, 21600},
};

// clang-format on

}  // namespace workflow_rows
