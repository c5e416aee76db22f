#pragma once
// Rows of the Oracle and SAP restore and archiving builders (OracleSAPRestore.cpp), columns as
// in OperationTable.h.
#include "jobmanager/OperationTable.h"

namespace oracle_sap_restore_rows {
using namespace cell;

// clang-format off

// ---- populateOracleRst: operation 5 of the Oracle agents; all write the same phase rows.

inline constexpr OperationRow kOracleRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {2,  5, "Oracle7 Restore",    10, 5},
    {22, 5, "Oracle8 Restore",    10, 5},
    {23, 5, "Oracle8i Restore",   10, 5},
    {80, 5, "Oracle RAC Restore", 10, 5},
};

inline constexpr PhaseRow kOracleRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Ctrl Restore", 5, "prg058.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {3, "Restore",      5, "prg058.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
    {5, "Data Masking", 2, "prg057",     {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 0,      3600, 21600},
};

// ---- populateSAPRst: operation 5 of the SAP agents, and for SAP HANA the operation type it is
// given (the rows of 135 are looked up under 105 for site replication, under 5 otherwise).

inline constexpr OperationRow kSAPRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {61,  5,   "SAP Restore",               10, 3},
    {79,  5,   "SAP Restore",               10, 3},
    {135, 5,   "SAP HANA Restore",          10, 3},
    {135, 105, "SAP HANA Site Replication", 10, 3},
};

// The rows of agent type 61.
inline constexpr PhaseRow kSAPRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 48,     0,    21600},
    {2, "Restore",      2, "prg151.exe", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0,      3600, 21600},
    {3, "Post Restore", 5, "prg004.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "", 0, 131152, 0,    21600},
};

inline constexpr AgentRule kSAPRstRules[] = {
    // phase 2, program
    {{79},  {from(2, 5), exec(2, "prg058.exe")}},
    {{135}, {from(2, 6), exec(2, "prg150")}},
};

// ---- populateOracleArchivingBkp: operation 98 of Oracle 8 and Oracle RAC only; both write the
// same phase rows.

inline constexpr OperationRow kOracleArchivingBkpOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {22, 98, "Oracle Archiving Backup",     1, 6},
    {80, 98, "Oracle RAC Archiving Backup", 1, 6},
};

inline constexpr PhaseRow kOracleArchivingBkpPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Archive",     5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 1044,    0,    21600},
    {2, "Archive",         8, "prg057",     {1, 2, 10, 1200}, 1, {1, 1800000}, "6,", 1, 1024,    3600, 21600},
    {3, "Backup To Media", 8, "prg020.exe", {1, 3, 10, 1200}, 1, {1, 1800000}, "6,", 0, 267776,  3600, 21600},
    {4, "Archive Index",   4, "prg006.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 2102784, 3600, 21600},
    {5, "Data Prune",      8, "prg057",     {1, 5, 10, 1200}, 1, {1, 1800000}, "",   0, 1024,    3600, 21600},
    {6, "Post Backup",     5, "prg004.exe", {1, 6, 10, 1200}, 1, {1, 1800000}, "",   0, 131096,  0,    21600},
};

// ---- populateOracleArchivingRst: operation 102 of Oracle 8 and Oracle RAC only; both write the
// same phase rows.

inline constexpr OperationRow kOracleArchivingRstOperations[] = {
    // agent type, operation, opName, maxInstances, numPhases
    {22, 102, "Oracle Archiving Restore",     10, 4},
    {80, 102, "Oracle RAC Archiving Restore", 10, 4},
};

inline constexpr PhaseRow kOracleArchivingRstPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "Pre Restore",  5, "prg004.exe", {1, 1, 10, 1200}, 1, {1, 1800000}, "",   0, 48,     0,    21600},
    {2, "Restore",      2, "prg057",     {1, 2, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {3, "Import",       2, "prg057",     {1, 3, 10, 1200}, 1, {1, 1800000}, "4,", 0, 0,      3600, 21600},
    {4, "Post Restore", 5, "prg004.exe", {1, 4, 10, 1200}, 1, {1, 1800000}, "",   0, 131152, 0,    21600},
};

// clang-format on

}  // namespace oracle_sap_restore_rows
