#pragma once
// Rows of the Oracle and SAP backup builders (OracleSAPBackup.cpp), columns as in
// OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace oracle_sap_backup_rows {
using namespace cell;

// clang-format off

// ---- populateOracleBkp: operation 4 of the Oracle and SAP agents.

inline constexpr OperationRow kOracleBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,   4, "Oracle7 Backup",    1, 7},
    {22,  4, "Oracle8 Backup",    1, 7},
    {23,  4, "Oracle8i Backup",   1, 7},
    {61,  4, "SAP Backup",        1, 7},
    {79,  4, "SAP DB Backup",     1, 7},
    {80,  4, "Oracle RAC Backup", 1, 7},
    {135, 4, "SAP HANA Backup",   1, 7},
};

// The rows of agent types 2 and 23.
inline constexpr PhaseRow kOracleBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Discover",        5, "prg058.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {2, "Index Restore",   4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {3, "Pre Backup",      5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4, "Database Backup", 5, "prg058.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {5, "Logs Backup",     5, "prg058.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {6, "Post Backup",     5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7, "Archive Index",   4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
};

inline constexpr AgentRule kOracleBkpRules[] = {
    // phase 1
    {{80}, {type(1, 0)}},
    // phase 2
    {{22, 61, 80, 135}, {type(2, 18048)}},
    // phase 4: SAP HANA backs its database up with its own program
    {{135}, {from(4, 6), exec(4, "prg150"), type(4, 5120)}},
    // phases 4 and 5: Oracle RAC restarts both from the discovery and has no resume phase
    {{80}, {restart(4, {1, 1, 10, 1200}), resume(4, 0), restart(5, {1, 1, 10, 1200}), resume(5, 0)}},
    // phase 5
    {{135}, {type(5, 8192)}},
    // phase 7
    {{61, 79, 135}, {type(7, 8192)}},
};

// ---- populateOracleSnapBkpLike: operation 59. The Oracle agents write fourteen phases, the
// SAP agents the first twelve.

inline constexpr OperationRow kOracleSnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,   59, "Oracle 7 Snap Backup",   1, 14},
    {22,  59, "Oracle 8 Snap Backup",   1, 14},
    {23,  59, "Oracle 8i Snap Backup",  1, 14},
    {80,  59, "Oracle RAC Snap Backup", 1, 14},
};

inline constexpr OperationRow kSAPSnapBkpOperations[] = {
    {61,  59, "SAP Snap Backup",        1, 12},
    {79,  59, "SAP DB Snap Backup",     1, 12},
    {135, 59, "SAP HANA Snap Backup",   1, 12},
};

// The rows of agent types 2 and 23.
inline constexpr PhaseRow kOracleSnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1,  "BCD Index Restore", 4, "prg002.exe", {1, 1, 10, 1200},  1, {1, 1800000}, "",   0, 1066496, 3600, 21600},
    {2,  "Discover",          5, "prg058.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "",   0, 8192,    3600, 21600},
    {3,  "Pre Backup",        5, "prg004.exe", {1, 3, 10, 1200},  1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {4,  "Backup",            5, "prg058.exe", {1, 4, 10, 1200},  1, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {5,  "Log Backup",        5, "prg058.exe", {1, 5, 10, 1200},  1, {1, 1800000}, "6,", 3, 5632,    3600, 21600},
    {6,  "Post Backup",       5, "prg004.exe", {1, 6, 10, 1200},  1, {1, 1800000}, "",   0, 131096,  0,    21600},
    {7,  "BCD Index Restore", 4, "prg002.exe", {1, 7, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {8,  "Index Restore",     4, "prg002.exe", {1, 8, 10, 1200},  1, {1, 1800000}, "",   0, 4220544, 3600, 21600},
    {9,  "Auxiliary Copy",    5, "prg055.exe", {1, 9, 10, 1200},  1, {1, 1800000}, "",   0, 4202496, 3600, 21600},
    {10, "Scan",              6, "prg019.exe", {1, 10, 10, 1200}, 1, {1, 1800000}, "",   0, 4285456, 3600, 21600},
    {11, "Backup",            6, "prg020.exe", {1, 11, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
    {12, "Archive Index",     4, "prg006.exe", {1, 12, 10, 1200}, 1, {1, 1800000}, "",   0, 6305280, 3600, 21600},
    {13, "Backup",            6, "prg059",     {1, 13, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
    {14, "Backup",            6, "prg059",     {1, 14, 10, 1200}, 1, {1, 1800000}, "",   0, 4470272, 3600, 21600},
};
inline constexpr int kSAPSnapBkpLastPhase = 12;

inline constexpr AgentRule kOracleSnapBkpRules[] = {
    // phase 2
    {{80}, {type(2, 0)}},
    // phase 4
    {{22, 80}, {type(4, 16782848)}},
};

inline constexpr AgentRule kSAPSnapBkpRules[] = {
    // phase 5
    {{61, 79, 135}, {type(5, 8192)}},
};

// ---- populateOracle3rdPartyBkpLike: operation 18, declaring one phase. The Oracle agents
// write a second phase; the SAP agents write the first alone.

inline constexpr OperationRow kOracle3rdPartyBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,   18, "Oracle7 ThirdParty Backup",    1, 1},
    {22,  18, "Oracle8 ThirdParty Backup",    1, 1},
    {23,  18, "Oracle8i ThirdParty Backup",   1, 1},
    {80,  18, "Oracle RAC ThirdParty Backup", 1, 1},
};

inline constexpr OperationRow kSAP3rdPartyBkpOperations[] = {
    {61,  18, "SAP ThirdParty Backup",        1, 1},
    {79,  18, "SAP DB ThirdParty Backup",     1, 1},
    {135, 18, "SAP HANA ThirdParty Backup",   1, 1},
};

// The rows of agent types 2, 22, 23 and 80.
inline constexpr PhaseRow kOracle3rdPartyBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Third-Party Backup", 5, "prg058.exe", {0, 0, 0, 0},     0, {1, 1800000}, "", 0, 5632, 3600, 21600},
    {2, "Query",              5, "prg058.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0,    3600, 21600},
};
inline constexpr int kSAP3rdPartyBkpLastPhase = 1;

inline constexpr AgentRule kSAP3rdPartyBkpRules[] = {
    {{61, 79, 135}, {type(1, 1536)}},
};

// ---- populateOracle3rdPartySnapBkpLike: operation 65; not for SAP HANA.

inline constexpr OperationRow kOracle3rdPartySnapBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {61, 65, "SAP ThirdParty Snap Backup",        1, 7},
    {79, 65, "SAP DB ThirdParty Snap Backup",     1, 7},
    {2,  65, "Oracle 7 ThirdParty Snap Backup",   1, 7},
    {22, 65, "Oracle 8 ThirdParty Snap Backup",   1, 7},
    {23, 65, "Oracle 8i ThirdParty Snap Backup",  1, 7},
    {80, 65, "Oracle RAC ThirdParty Snap Backup", 1, 7},
};

inline constexpr PhaseRow kOracle3rdPartySnapBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Backup",            5, "prg058.exe", {0, 0, 0, 0},     0, {1, 1800000}, "", 0, 5632,    3600, 21600},
    {2, "BCD Index Restore", 4, "prg002.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 4202496, 3600, 21600},
    {3, "Index Restore",     4, "prg002.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 4220544, 3600, 21600},
    {4, "Auxiliary Copy",    5, "prg055.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "", 0, 4202496, 3600, 21600},
    {5, "Scan",              6, "prg019.exe", {1, 5, 10, 1200}, 1, {1, 1800000}, "", 0, 4285456, 3600, 21600},
    {6, "Backup",            6, "prg020.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "", 0, 4470272, 3600, 21600},
    {7, "Archive Index",     4, "prg006.exe", {1, 7, 10, 1200}, 1, {1, 1800000}, "", 0, 6305280, 3600, 21600},
};

// clang-format on

}  // namespace oracle_sap_backup_rows
