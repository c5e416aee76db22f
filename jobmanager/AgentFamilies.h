/*
 * Holds each family dispatcher's calls as constexpr rows and gathers the families in kFamilies so
 * one compile-time check covers them all. Each Family pairs a flag count with its rows, and that
 * count equals the number of bools its dispatcher in AgentFamilies.cpp packs. runFamily walks the
 * rows top to bottom, so row order, not flag number, sets the order of the calls. A row runs
 * always, only when its flag is true, or, like the OnlyFor row of the Oracle family, only for the
 * agent types it lists. A new family must also be added to kFamilies, or its flags go unchecked.
 */
#pragma once
// The family dispatchers' calls, in the order they run. A call with a flag runs only when the
// dispatcher was given that flag true (b1 is its first bool parameter); the flags only add
// operations.
#include "jobmanager/CatalogueCalls.h"

namespace catalogue {

// clang-format off

// populateFSLike
inline constexpr FamilyCall kFSLikeCalls[] = {
    {&P::populateFSBkp},
    {&P::populateRst},
    {&P::populateFSQuickRst},
    {&P::populateSynthFull, b1},
    {&P::populateIndexFreeRst, b2},
    {&P::populateMediaPrediction, b4},
    {&P::populateBrowseAndDelete, b3},
    {&P::populatePowerRst, b5},
    {&P::populatePwrSearchAndRetrieve, b6},
};
// Six must equal populateFSLike's bool count. The b4 row runs before the b3 row because runFamily
// follows row order.
inline constexpr Family kFSLike{6, kFSLikeCalls};

// populateUnixFSLike
inline constexpr FamilyCall kUnixFSLikeCalls[] = {
    {&P::populateUnixFSBkp},
    {&P::populateFSSnapBkpLike},
    {&P::populateFileSystemMiningBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populatePreparation},
    {&P::populateSystemRecoveryBkp},
    {&P::populateRst},
    {&P::populateIndexFreeRst},
    {&P::populateMediaPrediction},
    {&P::populateUnixSRRestore},
    {&P::populateSynthFull},
    {&P::populateBrowseAndDelete},
    {&P::populatePowerRst},
    {&P::populateFSQuickRst},
    {&P::populatePwrSearchAndRetrieve},
    {&P::populateFSSiteReplication},
    {&P::populateOpenBackup, b1},
};
// Sixteen of the seventeen rows always run; the one flag only adds populateOpenBackup at the end.
inline constexpr Family kUnixFSLike{1, kUnixFSLikeCalls};

// populateWindowsXPLike
inline constexpr FamilyCall kWindowsXPLikeCalls[] = {
    {&P::populateWin2KFSBkp},
    {&P::populateWin2KSysStateBkp},
    {&P::populateFSQuickRst},
    {&P::populateFSSnapBkpLike},
    {&P::populateFileSystemMiningBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populatePreparation},
    {&P::populateRst},
    {&P::populateIndexFreeRst},
    {&P::populateMediaPrediction},
    {&P::populateWin2KSysStateRst},
    {&P::populateWin2KFullBuildRst},
    {&P::populateSynthFullForWindows},
    {&P::populateBrowseAndDelete},
    {&P::populatePowerRst},
    {&P::populatePwrSearchAndRetrieve},
    {&P::populateFSSiteReplication},
    {&P::populateOpenBackup, b1},
};
// Same shape as the Unix family, but with the Win2K system-state and full-build restores and with
// populateSynthFullForWindows in place of populateSynthFull; b1 again gates only
// populateOpenBackup.
inline constexpr Family kWindowsXPLike{1, kWindowsXPLikeCalls};

// populateSANVolLike
inline constexpr FamilyCall kSANVolLikeCalls[] = {
    {&P::populateSANVolBkp},
    {&P::populateRst},
    {&P::populateSynthFull, b1},
    {&P::populatePowerRst, b2},
    {&P::populatePwrSearchAndRetrieve, b3},
};
inline constexpr Family kSANVolLike{3, kSANVolLikeCalls};

// populateTurboNASBkp
inline constexpr FamilyCall kTurboNASBkpCalls[] = {
    {&P::populateWin2KFSBkp},
    {&P::populateSynthFullForWindows},
};
// A flag count of 0 is what lets populateTurboNASBkp pass empty braces; a flagged row here would
// fail familiesFit.
inline constexpr Family kTurboNASBkp{0, kTurboNASBkpCalls};

// populateExchangeMBLike
inline constexpr FamilyCall kExchangeMBLikeCalls[] = {
    {&P::populateEXMBBkp},
    {&P::populateEXMBLikeMiningBkp, b5},
    {&P::populateRst},
    {&P::populateIndexFreeRst, b1},
    {&P::populateSynthFull},
    {&P::populateMediaPrediction},
    {&P::populateBrowseAndDelete, b2},
    {&P::populatePowerRst, b3},
    {&P::populatePwrSearchAndRetrieve, b4},
    {&P::populateExchangeStubbing},
};
// b5 gates the second row, the mining backup, so that row runs before the b1 row.
// populateSynthFull, populateMediaPrediction and populateExchangeStubbing ignore the flags.
inline constexpr Family kExchangeMBLike{5, kExchangeMBLikeCalls};

// populateExchangeDBLike
inline constexpr FamilyCall kExchangeDBLikeCalls[] = {
    {&P::populateExchangeDBBkp},
    {&P::populateDBSnapBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populatePreparation},
    {&P::populateDBRst},
    {&P::populateIndexFreeRst, b1},
};
inline constexpr Family kExchangeDBLike{1, kExchangeDBLikeCalls};

// populateBrisvelDBLike
inline constexpr FamilyCall kBrisvelDBLikeCalls[] = {
    {&P::populateBrisvelDBBkp},
    {&P::populateDBRst},
};
inline constexpr Family kBrisvelDBLike{0, kBrisvelDBLikeCalls};

// populateSharePointLike
inline constexpr FamilyCall kSharePointLikeCalls[] = {
    {&P::populateSharePointBkp},
    {&P::populateEXMBLikeMiningBkp, b5},
    {&P::populateRst},
    {&P::populateIndexFreeRst, b1},
    {&P::populateSynthFull},
    {&P::populateMediaPrediction},
    {&P::populateBrowseAndDelete, b2},
    {&P::populatePowerRst, b3},
    {&P::populatePwrSearchAndRetrieve, b4},
    {&P::populateSharePointSnapBkp},
    {&P::populateSnapToTapeBkp},
};
// Uses the same flag positions as the Exchange mailbox family: b5 for mining, b1 for the
// index-free restore, and b2 to b4 for the three later rows. It then always adds the SharePoint
// snapshot and snap-to-tape backups.
inline constexpr Family kSharePointLike{5, kSharePointLikeCalls};

// populateLotusNotesDBLike
inline constexpr FamilyCall kLotusNotesDBLikeCalls[] = {
    {&P::populateFSBkp},
    {&P::populateMediaPrediction},
    {&P::populateLNotesDBRst},
};
inline constexpr Family kLotusNotesDBLike{0, kLotusNotesDBLikeCalls};

// populateDBLike
inline constexpr FamilyCall kDBLikeCalls[] = {
    {&P::populateDBBkp},
    {&P::populatePreparation, b1},
    {&P::populateDBRst},
};
// b1 decides only whether populatePreparation runs between the backup and the restore.
inline constexpr Family kDBLike{1, kDBLikeCalls};

// populateOracleDBLike
inline constexpr FamilyCall kOracleDBLikeCalls[] = {
    {&P::populateOracleBkp},
    {&P::populateOracleSnapBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populateOracleRst},
    {&P::populateOracleArchivingBkp},
    {&P::populateOracleArchivingRst},
    {&P::populateSynthFull},
    {&P::populateOracleSiteReplication},
    {&P::populateIndexFreeRst, b1},
    {&P::populateOpenBackup, OnlyFor{{22, 80}}},
};
// The last row uses OnlyFor, not a flag: it runs for agent types 22 and 80 and for no other,
// whatever b1 is.
inline constexpr Family kOracleDBLike{1, kOracleDBLikeCalls};

// populateDB2Like
inline constexpr FamilyCall kDB2LikeCalls[] = {
    {&P::populateDB2Bkp},
    {&P::populateDB23rdPartyBkp},
    {&P::populateSynthFull},
    {&P::populateDB2SnapBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populateDB2Rst},
    {&P::populateDB2SiteReplication},
    {&P::populateIndexFreeRst},
};
inline constexpr Family kDB2Like{0, kDB2LikeCalls};

// populateTessaronLike
inline constexpr FamilyCall kTessaronLikeCalls[] = {
    {&P::populateEX2KArchivingBkp},
    {&P::populateEX2KMiningArchiver},
    {&P::populateRst},
    {&P::populateIndexFreeRst, b1},
    {&P::populateTessaronRst, 29},
    {&P::populateTessaronRst, 25},
    {&P::populateMediaPrediction},
    {&P::populateBrowseAndDelete, b2},
    {&P::populatePowerRst, b3},
    {&P::populatePwrSearchAndRetrieve, b4},
};
// The two populateTessaronRst rows call the same builder through the AppOpBuilder constructor,
// with the fixed operation 29 and then 25.
inline constexpr Family kTessaronLike{4, kTessaronLikeCalls};

// populateExchangeArchivingLike
inline constexpr FamilyCall kExchangeArchivingLikeCalls[] = {
    {&P::populateEX2KArchivingBkp},
    {&P::populateEX2KMiningArchiver},
    {&P::populateRst},
    {&P::populateIndexFreeRst},
    {&P::populateSearchAndRetrieve},
    {&P::populateMediaPrediction},
    {&P::populateBrowseAndDelete},
    {&P::populatePowerRst},
    {&P::populatePwrSearchAndRetrieve},
};
inline constexpr Family kExchangeArchivingLike{0, kExchangeArchivingLikeCalls};

// populateFSTessaronLike
inline constexpr FamilyCall kFSTessaronLikeCalls[] = {
    {&P::populateFSArchivingBkp},
    {&P::populateFSMiningArchiver},
    {&P::populateRst},
    {&P::populateIndexFreeRst},
    {&P::populateMediaPrediction},
    {&P::populateTessaronRst, 29},
    {&P::populateTessaronRst, 25},
    {&P::populatePowerRst},
    {&P::populatePwrSearchAndRetrieve},
    {&P::populateFSSnapBkpLike},
    {&P::populateSnapToTapeBkp},
    {&P::populateBrowseAndDelete},
};
// Unlike the Tessaron family, no row here is flagged, and the two populateTessaronRst rows come
// after media prediction.
inline constexpr Family kFSTessaronLike{0, kFSTessaronLikeCalls};

// populateReplicationLike
inline constexpr FamilyCall kReplicationLikeCalls[] = {
    {&P::populateSnapshotOptype},
    {&P::populateReplicaOptype, 23},
    {&P::populateReplicaOptype, 24},
    {&P::populateCopyBack},
    {&P::populateRollBack},
    {&P::populateSnapshotRecovery},
    {&P::populateSnapVaultRestore},
};
// populateReplicaOptype runs twice, with operation 23 and then 24. A return of 2 from the snapshot
// row stops both.
inline constexpr Family kReplicationLike{0, kReplicationLikeCalls};

// clang-format on

inline constexpr const Family* kFamilies[] = {
    &kFSLike, &kUnixFSLike, &kWindowsXPLike, &kSANVolLike, &kTurboNASBkp, &kExchangeMBLike, &kExchangeDBLike,
    &kBrisvelDBLike, &kSharePointLike, &kLotusNotesDBLike, &kDBLike, &kOracleDBLike, &kDB2Like, &kTessaronLike,
    &kExchangeArchivingLike, &kFSTessaronLike, &kReplicationLike,
};

// Walks kFamilies only, so a family left out of that array is not checked.
constexpr bool familiesFit() {
  for (const Family* family : kFamilies)
    if (!flagsFit(*family)) return false;
  return true;
}
// A family whose flag count is outside 0 to 6, or that has a row flagged past its count, fails to
// compile here. This keeps runsFor from reading past the dispatcher's flags.
static_assert(familiesFit());

}  // namespace catalogue
