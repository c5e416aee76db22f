#pragma once
// Rows of the central server's data-aging, DR-backup, media, report and export jobs
// (CentralServerJobs.cpp): each builder writes one operation of agent type 1000 with a fixed
// operation type. Columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace central_server_rows {

// clang-format off

// ---- populateArchPrune: the data-aging job.

inline constexpr OperationRow kArchPruneOperation = {1000, 10, "Data Aging", 1, 1};

inline constexpr PhaseRow kArchPrunePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Data Aging", 5, "prg162.exe", {1, 1, 5, 1800}, 1, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateDQDRBkp: the central server's disaster-recovery backup.

inline constexpr OperationRow kDQDRBkpOperation = {1000, 11, "DR Backup", 1, 10};

inline constexpr PhaseRow kDQDRBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "Backup To Disk",  5, "prg163.exe", {1, 1, 10, 1800},  0, {1, 1800000}, "",   0, 0,       3600, 21600},
    {2,  "Backup To Media", 5, "prg164.exe", {1, 2, 10, 1800},  0, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {3,  "Index Restore",   4, "prg002.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 18048,   3600, 21600},
    {4,  "Pre Scan",        5, "prg004.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "",   0, 1041,    0,    21600},
    {5,  "Scan",            5, "prg019.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "6,", 4, 82960,   3600, 21600},
    {6,  "Post Scan",       5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 131090,  0,    21600},
    {7,  "Pre Backup",      5, "prg004.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {8,  "Backup",          5, "prg020.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "9,", 7, 267776,  3600, 21600},
    {9,  "Post Backup",     5, "prg004.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {10, "Archive Index",   4, "prg006.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

// ---- populateIndexRestoreJob: the index-restore job.

inline constexpr OperationRow kIndexRestoreJobOperation = {1000, 12, "Index Restore", 1000, 1};

inline constexpr PhaseRow kIndexRestoreJobPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore", 4, "prg002.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// ---- populateAuxCopy: the auxiliary-copy job.

inline constexpr OperationRow kAuxCopyOperation = {1000, 13, "Auxiliary Copy", 1, 1};

inline constexpr PhaseRow kAuxCopyPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Auxiliary Copy", 5, "prg055.exe", {1, 1, 10, 1200}, 1, {1, 3600000}, "", 0, 1536, 3600, 21600},
};

// ---- populateSchedReport: the scheduled-report job.

inline constexpr OperationRow kSchedReportOperation = {1000, 17, "Scheduled Report", 1, 1};

inline constexpr PhaseRow kSchedReportPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Scheduled Report", 5, "prg165.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateSchedExport: the scheduled-export job; its verification runs the media-inventory program.

inline constexpr OperationRow kSchedExportOperation = {1000, 20, "Scheduled Export", 1, 2};

inline constexpr PhaseRow kSchedExportPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Verification", 5, "prg167.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
    {2, "Media Export", 5, "prg168.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateMediaInventory: the media-inventory job.

inline constexpr OperationRow kMediaInventoryOperation = {1000, 21, "Media Inventory", 1, 1};

inline constexpr PhaseRow kMediaInventoryPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Inventory", 5, "prg167.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 0, 3600, 21600},
};

// ---- populateSRMReport: the SRM report job.

inline constexpr OperationRow kSRMReportOperation = {1000, 62, "SRM Report", 1, 1};

inline constexpr PhaseRow kSRMReportPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "SRM Report", 9, "prg166.exe", {0, 0, 0, 0}, 0, {1, 1800000}, "", 0, 16777216, 3600, 21600},
};

// ---- populateMediaRefreshing: the media-refresh job: the auxiliary copy's phase under a name of its own.

inline constexpr OperationRow kMediaRefreshingOperation = {1000, 74, "Media Refresh", 1, 1};

inline constexpr PhaseRow kMediaRefreshingPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Media Refresh", 5, "prg055.exe", {1, 1, 10, 1200}, 1, {1, 3600000}, "", 0, 1536, 3600, 21600},
};

// ---- populateJobReplicator: the jobs-replicator job; its phase bears the auxiliary copy's name.

inline constexpr OperationRow kJobReplicatorOperation = {1000, 104, "Jobs Replicator", 1, 1};

inline constexpr PhaseRow kJobReplicatorPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Auxiliary Copy", 4, "prg203.exe", {1, 1, 10, 1200}, 1, {1, 3600000}, "", 0, 1536, 3600, 21600},
};

// ---- populateLiveUpdate: the live-update job.

inline constexpr OperationRow kLiveUpdateOperation = {1000, 148, "Live Update", 1, 1};

inline constexpr PhaseRow kLiveUpdatePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Import", 2, "prg208.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 1536, 3600, 21600},
};

// clang-format on

}  // namespace central_server_rows
