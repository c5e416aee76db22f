#pragma once
// Rows of the site replication builders (SiteReplication.cpp), columns as in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace site_replication_rows {
using namespace cell;

// clang-format off

// ---- populateSiteReplication: operation 105 of the virtual server, written under the agent type
// it is given.

inline constexpr OperationRow kSiteReplicationOperation = {106, 105, "Site Replication", 1, 6};

// The rows of agent type 106: every restartable phase allows 3 restarts.
inline constexpr PhaseRow kSiteReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Replication",  5, "prg004.exe", {1, 1, 3, 1200}, 1, {1, 1800000}, "",       0, 48,       0,    21600},
    {2, "Replication",      5, "prg017.exe", {1, 2, 3, 1200}, 1, {1, 1800000}, "3,6,5,", 1, 16777216, 3600, 21600},
    {3, "Cleanup",          5, "prg017.exe", {0, 0, 0, 0},    0, {1, 1800000}, "6,",     0, 133120,   3600, 21600},
    {4, "Zip",              2, "prg085.exe", {1, 4, 3, 1200}, 1, {1, 1800000}, "",       0, 8192,     3600, 21600},
    {5, "Post Replication", 5, "prg004.exe", {1, 5, 3, 1200}, 1, {1, 1800000}, "",       0, 131152,   0,    21600},
    {6, "Client Cleanup",   8, "prg086.exe", {1, 6, 3, 1200}, 1, {1, 1800000}, "",       0, 131072,   3600, 21600},
};

// Any other agent type (no caller passes one) writes phases 1 to 5 only, with these cells, then
// the cells of the rules naming it.
inline constexpr int kSiteReplicationOtherAgentsLastPhase = 5;
inline constexpr EditList kSiteReplicationOtherAgents = {
    onInt(2, "3,5,"), type(2, 0), restart(2, {1, 2, 10, 1200}), onInt(3, "")};
inline constexpr AgentRule kSiteReplicationOtherAgentRules[] = {
    {{13}, {restart(2, {0, 0, 0, 0}), pre(2, 0)}},
    {{1, 11, 12, 13, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74, 91}, {type(4, 0)}},
};

// ---- populateOracleSiteReplication: operation 105 of the Oracle agents.

inline constexpr OperationRow kOracleSiteReplicationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,  105, "Site Replication", 1, 5},
    {22, 105, "Site Replication", 1, 5},
    {23, 105, "Site Replication", 1, 5},
    {80, 105, "Site Replication", 1, 5},
};

inline constexpr PhaseRow kOracleSiteReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Ctrl Restore", 5, "prg058.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {3, "Restore",      5, "prg058.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
    {5, "Data Masking", 2, "prg057",     {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 0,      3600, 21600},
};

// ---- populateDB2SiteReplication: operation 105 of the DB2 agents.

inline constexpr OperationRow kDB2SiteReplicationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {37,  105, "Site Replication", 1, 4},
    {62,  105, "Site Replication", 1, 4},
    {103, 105, "Site Replication", 1, 4},
};

inline constexpr PhaseRow kDB2SiteReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,        0,    21600},
    {2, "Data Restore", 5, "prg056.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 268435456, 3600, 21600},
    {3, "Roll Forward", 5, "prg056.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,         3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152,    0,    21600},
};

// ---- populatePostGreSqlReplication: operation 105 of PostgreSQL.

inline constexpr OperationRow kPostGreSqlReplicationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {125, 105, "Site Replication", 1, 7},
};

inline constexpr PhaseRow kPostGreSqlReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,        0,    21600},
    {2, "Resource Management",         2, "prg016.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,",   0, 8192,      3600, 21600},
    {3, "Replication",                 5, "prg017.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,7,", 1, 0,         3600, 21600},
    {4, "Resource Management Cleanup", 2, "prg016.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,",   0, 8192,      3600, 21600},
    {5, "Cleanup",                     5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312,    3600, 21600},
    {6, "Log Restore",                 5, "prg018.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "7,",   1, 268435456, 3600, 21600},
    {7, "Post Restore",                5, "prg004.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",     0, 131152,    0,    21600},
};

// ---- populateDBSiteReplication: operation 105 of the database agents; Sybase and the SQL
// Server agent 81 in a full run.

// The guard: these agent types get no row, and the builder still returns 1.
inline constexpr int kDBSiteReplicationSkipped[] = {9, 15, 27, 31, 32, 69};

inline constexpr OperationRow kDBSiteReplicationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {5,  105, "Site Replication", 1, 5},
    {81, 105, "Site Replication", 1, 5},
    {4,  105, "Site Replication", 1, 5},  // 4, 16, 70 and 53: no caller passes them
    {16, 105, "Site Replication", 1, 5},
    {70, 105, "Site Replication", 1, 5},
    {53, 105, "Site Replication", 1, 5},
};

// The rows of agent type 5.
inline constexpr PhaseRow kDBSiteReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",                 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Resource Management",         2, "prg016.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192,   3600, 21600},
    {3, "Database Restore",            5, "prg088.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "5,", 0, 0,      3600, 21600},
    {4, "Resource Management Cleanup", 2, "prg016.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "4,", 0, 8192,   3600, 21600},
    {5, "Post Restore",                5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// Phase 3, "Database Restore", runs the agent's own program.
inline constexpr AgentRule kDBSiteReplicationRules[] = {
    {{81}, {from(3, 2), exec(3, "prg060.exe"), pre(3, 0)}},
    {{4, 16, 70}, {from(3, 2), exec(3, "prg087.exe")}},
    {{53}, {from(3, 5), exec(3, "prg017.exe")}},
};

// ---- populateFSSiteReplication: operation 105 of the Windows and Unix file systems, written
// for any agent type it is given but the virtual server.

// The guard: the virtual server gets no row here, and the builder still returns 1.
inline constexpr int kFSSiteReplicationSkipped[] = {106};

inline constexpr OperationRow kFSSiteReplicationOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {19, 105, "Site Replication", 1, 5},
    {20, 105, "Site Replication", 1, 5},
    {74, 105, "Site Replication", 1, 5},
    {17, 105, "Site Replication", 1, 5},
    {18, 105, "Site Replication", 1, 5},
    {21, 105, "Site Replication", 1, 5},
    {29, 105, "Site Replication", 1, 5},
    {33, 105, "Site Replication", 1, 5},
    {34, 105, "Site Replication", 1, 5},
    {38, 105, "Site Replication", 1, 5},
    {36, 105, "Site Replication", 1, 5},
    {42, 105, "Site Replication", 1, 5},
    {43, 105, "Site Replication", 1, 5},
    {63, 105, "Site Replication", 1, 5},
    {64, 105, "Site Replication", 1, 5},
    {13, 105, "Site Replication", 1, 5},  // no caller passes it
};

inline constexpr PhaseRow kFSSiteReplicationPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Replication", 5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",     0, 48,     0,    21600},
    {2, "Replication",     5, "prg017.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "3,5,", 1, 0,      3600, 21600},
    {3, "Cleanup",         5, "prg017.exe", {0, 0, 0, 0},     0, {1, 1800000}, "",     0, 141312, 3600, 21600},
    {4, "Zip",             2, "prg085.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",     0, 8192,   3600, 21600},
    {5, "Post Restore",    5, "prg004.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "",     0, 131152, 0,    21600},
};

inline constexpr AgentRule kFSSiteReplicationRules[] = {
    {{64}, {exec(2, "prg066.exe")}},
    // the NAS agent's replication is neither restartable nor pre-emptable
    {{13}, {restart(2, {0, 0, 0, 0}), pre(2, 0)}},
};

// clang-format on

}  // namespace site_replication_rows
