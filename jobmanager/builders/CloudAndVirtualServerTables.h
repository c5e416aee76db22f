#pragma once
// Rows of the cloud-application and virtual-server builders (CloudAndVirtualServer.cpp), columns
// as in OperationTable.h. Each builder writes its rows for whatever agent type it is given; the
// agent type below is the one its caller passes.
#include "jobmanager/OperationTable.h"

namespace cloud_vs_rows {

// clang-format off

// ---- populateCloudConnectorBkp: operation 4 of the cloud applications.

inline constexpr OperationRow kCloudConnectorBkpOperation = {134, 4, "Cloud Apps Backup", 1, 9};

inline constexpr PhaseRow kCloudConnectorBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore",  4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,    3600, 21600},
    {2, "Export",         6, "prg003.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 16777216, 3600, 21600},
    {3, "Pre Backup",     5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,     0,    21600},
    {4, "Backup",         6, "prg005.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "5,", 3, 17044992, 3600, 21600},
    {5, "Post Backup",    5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,   0,    21600},
    {6, "Archive Index",  4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,  3600, 21600},
    {7, "Finalize",       6, "prg005.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 17044992, 3600, 21600},
    {8, "Cleanup",        6, "prg005.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 16777216, 3600, 21600},
    {9, "Post Operation", 6, "prg007.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 17424,    3600, 21600},
};

// ---- populateCloudConnectorSnapBkp: operation 59 of the cloud applications.

inline constexpr OperationRow kCloudConnectorSnapBkpOperation = {134, 59, "Cloud Apps Snap Backup", 1, 5};

inline constexpr PhaseRow kCloudConnectorSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore", 4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 26240,    3600, 21600},
    {2, "Pre Backup",    5, "prg004.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,     0,    21600},
    {3, "Backup",        6, "prg008.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 2, 17044992, 3600, 21600},
    {4, "Post Backup",   5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,   0,    21600},
    {5, "Archive Index", 4, "prg006.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 2110976,  3600, 21600},
};

// ---- populateVirtualServerUvaBkp: operation 4 of the virtual server.

inline constexpr OperationRow kVirtualServerUvaBkpOperation = {106, 4, "Virtual Server Backup", 1, 9};

inline constexpr PhaseRow kVirtualServerUvaBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore",          4, "prg002.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 18048,      3600,  21600},
    {2, "Discover",               6, "prg061.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 1040,       3600,  21600},
    {3, "Pre Backup",             5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,       0,     21600},
    {4, "Backup",                 6, "prg064.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "5,", 3, 25433600,   3600,  21600},
    {5, "Post Backup",            5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,     0,     21600},
    {6, "Archive Index",          4, "prg006.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784,    3600,  21600},
    {7, "Stubbing",               6, "prg064.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2147483648, 10800, 21600},
    {8, "Import Analytics",       4, "prg050.exe", {1, 8, 10, 1200}, 1, {1, 1800000}, "",   0, 33563648,   3600,  21600},
    {9, "Application Completion", 6, "prg076.exe", {1, 9, 10, 1200}, 1, {1, 1800000}, "",   0, 0,          3600,  21600},
};

// clang-format on

}  // namespace cloud_vs_rows
