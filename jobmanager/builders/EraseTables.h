#pragma once
// Rows of the erase builders (Erase.cpp), columns as in OperationTable.h. Every phase takes the
// administrative jobs' restart values.
#include "jobmanager/OperationTable.h"

namespace erase_rows {
using namespace cell;

// clang-format off

// ---- populateSelectiveDelete(op, app): "Erase Stubs" with six phases, for any agent type and
// under the operation type the caller gives; the rows list the agent types and the operation
// type of the selective-delete entry.

inline constexpr OperationRow kSelectiveDeleteOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {11, 38, "Erase Stubs", 1, 6},
    {17, 38, "Erase Stubs", 1, 6},
    {18, 38, "Erase Stubs", 1, 6},
    {19, 38, "Erase Stubs", 1, 6},
    {20, 38, "Erase Stubs", 1, 6},
    {21, 38, "Erase Stubs", 1, 6},
    {29, 38, "Erase Stubs", 1, 6},
    {33, 38, "Erase Stubs", 1, 6},
    {34, 38, "Erase Stubs", 1, 6},
    {36, 38, "Erase Stubs", 1, 6},
    {38, 38, "Erase Stubs", 1, 6},
    {42, 38, "Erase Stubs", 1, 6},
    {43, 38, "Erase Stubs", 1, 6},
    {45, 38, "Erase Stubs", 1, 6},
    {56, 38, "Erase Stubs", 1, 6},
    {57, 38, "Erase Stubs", 1, 6},
    {58, 38, "Erase Stubs", 1, 6},
    {63, 38, "Erase Stubs", 1, 6},
    {64, 38, "Erase Stubs", 1, 6},
    {74, 38, "Erase Stubs", 1, 6},
    {82, 38, "Erase Stubs", 1, 6},
};

// The rows of every agent type but the mail-archiving ones.
inline constexpr PhaseRow kSelectiveDeletePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Scan",                 2, "prg186.exe", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 0,       3600, 21600},
    {2, "Index Restore",        4, "prg002.exe", {1, 2, 5, 600}, 1, {1, 1800000}, "", 0, 1664,    3600, 21600},
    {3, "Create Index",         2, "prg186.exe", {1, 3, 5, 600}, 1, {1, 1800000}, "", 0, 0,       3600, 21600},
    {4, "Archive Index",        4, "prg006.exe", {1, 4, 5, 600}, 1, {1, 1800000}, "", 0, 2098688, 3600, 21600},
    {5, "Intermediate Cleanup", 2, "prg186.exe", {1, 5, 5, 600}, 1, {1, 1800000}, "", 0, 8192,    3600, 21600},
    {6, "Final Cleanup",        2, "prg186.exe", {1, 6, 5, 600}, 1, {1, 1800000}, "", 0, 0,       3600, 21600},
};

inline constexpr AgentRule kSelectiveDeleteRules[] = {
    {{45, 56, 57, 82}, {exec(1, "prg185.exe"), exec(3, "prg185.exe"), exec(5, "prg185.exe"), exec(6, "prg185.exe"),
                        type(5, 0)}},
};

// ---- populateBrowseAndDelete: operation 44 with three phases, for any agent type; the rows list
// the agent types of a full run. Unlike the erase-stubs operation, its "Archive Index" runs from 5.

// The guard: the Skellin mailbox agent has no erase by browsing, though its dispatcher asks for
// one; it gets no row, and the builder still returns 1.
inline constexpr int kBrowseAndDeleteSkipped[] = {137};

inline constexpr OperationRow kBrowseAndDeleteOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {1,  44, "Erase Data by Browsing", 1, 3},
    {7,  44, "Erase Data by Browsing", 1, 3},
    {8,  44, "Erase Data by Browsing", 1, 3},
    {10, 44, "Erase Data by Browsing", 1, 3},
    {11, 44, "Erase Data by Browsing", 1, 3},
    {12, 44, "Erase Data by Browsing", 1, 3},
    {14, 44, "Erase Data by Browsing", 1, 3},
    {17, 44, "Erase Data by Browsing", 1, 3},
    {18, 44, "Erase Data by Browsing", 1, 3},
    {19, 44, "Erase Data by Browsing", 1, 3},
    {20, 44, "Erase Data by Browsing", 1, 3},
    {21, 44, "Erase Data by Browsing", 1, 3},
    {25, 44, "Erase Data by Browsing", 1, 3},
    {29, 44, "Erase Data by Browsing", 1, 3},
    {33, 44, "Erase Data by Browsing", 1, 3},
    {34, 44, "Erase Data by Browsing", 1, 3},
    {35, 44, "Erase Data by Browsing", 1, 3},
    {36, 44, "Erase Data by Browsing", 1, 3},
    {38, 44, "Erase Data by Browsing", 1, 3},
    {40, 44, "Erase Data by Browsing", 1, 3},
    {42, 44, "Erase Data by Browsing", 1, 3},
    {43, 44, "Erase Data by Browsing", 1, 3},
    {44, 44, "Erase Data by Browsing", 1, 3},
    {45, 44, "Erase Data by Browsing", 1, 3},
    {46, 44, "Erase Data by Browsing", 1, 3},
    {52, 44, "Erase Data by Browsing", 1, 3},
    {54, 44, "Erase Data by Browsing", 1, 3},
    {55, 44, "Erase Data by Browsing", 1, 3},
    {56, 44, "Erase Data by Browsing", 1, 3},
    {57, 44, "Erase Data by Browsing", 1, 3},
    {58, 44, "Erase Data by Browsing", 1, 3},
    {60, 44, "Erase Data by Browsing", 1, 3},
    {63, 44, "Erase Data by Browsing", 1, 3},
    {64, 44, "Erase Data by Browsing", 1, 3},
    {66, 44, "Erase Data by Browsing", 1, 3},
    {67, 44, "Erase Data by Browsing", 1, 3},
    {68, 44, "Erase Data by Browsing", 1, 3},
    {71, 44, "Erase Data by Browsing", 1, 3},
    {73, 44, "Erase Data by Browsing", 1, 3},
    {74, 44, "Erase Data by Browsing", 1, 3},
    {78, 44, "Erase Data by Browsing", 1, 3},
    {82, 44, "Erase Data by Browsing", 1, 3},
    {83, 44, "Erase Data by Browsing", 1, 3},
    {86, 44, "Erase Data by Browsing", 1, 3},
    {89, 44, "Erase Data by Browsing", 1, 3},
    {90, 44, "Erase Data by Browsing", 1, 3},
    {91, 44, "Erase Data by Browsing", 1, 3},
};

inline constexpr PhaseRow kBrowseAndDeletePhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Index Restore", 5, "prg187.exe", {1, 1, 5, 600}, 1, {1, 1800000}, "", 0, 1664,    3600, 21600},
    {2, "Create Index",  5, "prg188.exe", {1, 2, 5, 600}, 1, {1, 1800000}, "", 0, 0,       3600, 21600},
    {3, "Archive Index", 5, "prg006.exe", {1, 3, 5, 600}, 1, {1, 1800000}, "", 0, 2098688, 3600, 21600},
};

// clang-format on

}  // namespace erase_rows
