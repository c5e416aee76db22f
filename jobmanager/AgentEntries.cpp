// The agent entries: each runs its calls in order, for the agent types it names, and stops at
// the first call that returns 2. The number before an entry is the population step that runs it.
#include "jobmanager/AgentFamilies.h"

using namespace catalogue;

namespace {

// clang-format off

// 1 populateFileSystem: 1 NT file system
constexpr Call kFileSystem[] = {
    {kFSLike, 1, {1, 1, 1, 1, 1, 1}},
};

// 2 populateExchange: 8 Exchange mailbox; 9 Exchange database; 137 Exchange Skellin
constexpr Call kExchange[] = {
    {kExchangeMBLike, 8, {1, 1, 1, 1, 1}},
    {kExchangeDBLike, 9, {0}},
    {kExchangeMBLike, 137, {1, 1, 1, 1, 1}},
};

// 3 populateNovell: 12 Novell file system; 10 Novell directory service; 86 NetWare on Linux
constexpr Call kNovell[] = {
    {kFSLike, 12, {1, 1, 1, 1, 1, 1}},
    {kFSLike, 10, {1, 0, 1, 1, 1, 1}},
    {kFSLike, 86, {1, 1, 1, 1, 1, 1}},
};

// 4 populateSQLServer: 4 Microsoft SQL Server; 16 Microsoft SQL Server 2000; 70 Microsoft SQL Server Yukon
constexpr Call kSQLServer[] = {
    {kDBLike, 4, {0}},
    {kDBLike, 16, {0}},
    {kDBLike, 70, {0}},
};

// 5 populateWin2K: 11 Windows 2000 file system
constexpr Call kWin2K[] = {
    {&P::populateWin2KFSBkp, 11},
    {&P::populateWin2KSysStateBkp, 11},
    {&P::populateFSQuickRst, 11},
    {&P::populateFSSnapBkpLike, 11},
    {&P::populateFileSystemMiningBkpLike, 11},
    {&P::populateSnapToTapeBkp, 11},
    {&P::populatePreparation, 11},
    {&P::populateRst, 11},
    {&P::populateIndexFreeRst, 11},
    {&P::populateMediaPrediction, 11},
    {&P::populateWin2KSysStateRst, 11},
    {&P::populateWin2KFullBuildRst, 11},
    {&P::populateSynthFullForWindows, 11},
    {&P::populateBrowseAndDelete, 11},
    {&P::populatePowerRst, 11},
    {&P::populatePwrSearchAndRetrieve, 11},
};

// 6 populateNAS: 13 NAS; 88 Centera
constexpr Call kNAS[] = {
    {&P::populateNASBkp, 13},
    {&P::populateRst, 13},
    {&P::populateMediaPrediction, 13},
    {&P::populatePowerRst, 13},
    {&P::populatePwrSearchAndRetrieve, 13},
    {&P::populateFSSnapBkpLike, 13},
    {&P::populateSnapToTapeBkp, 13},
    {&P::populateIndexFreeRst, 13},
    {&P::populateFSSnapBkpLike, 88},
    {&P::populateSnapToTapeBkp, 88},
    {&P::populateNASBkp, 88},
    {&P::populateRst, 88},
    {&P::populateMediaPrediction, 88},
    {&P::populatePowerRst, 88},
    {&P::populatePwrSearchAndRetrieve, 88},
    {kTurboNASBkp, 13},
    {kTurboNASBkp, 88},
};

// 7 populateLotusNotes: 7 Lotus Notes documents; 6 Lotus Notes database
constexpr Call kLotusNotes[] = {
    {kFSLike, 7, {1, 0, 1, 1, 1, 1}},
    {kLotusNotesDBLike, 6},
};

// 8 populateExchange2000: 14 Exchange 2000 mailbox; 15 Exchange 2000 database
constexpr Call kExchange2000[] = {
    {kExchangeMBLike, 14, {1, 1, 1, 1, 1}},
    {kExchangeDBLike, 15, {0}},
};

// 9 populateOracle: 2 Oracle 7; 22 Oracle 8; 23 Oracle 8i; 80 Oracle RAC
constexpr Call kOracle[] = {
    {kOracleDBLike, 2, {1}},
    {kOracleDBLike, 22, {1}},
    {kOracleDBLike, 23, {1}},
    {kOracleDBLike, 80, {1}},
};

// 10 populateSolaris: 19 Solaris 32-bit; 20 Solaris 64-bit; 74 BSD
constexpr Call kSolaris[] = {
    {kUnixFSLike, 19, {1}},
    {kUnixFSLike, 20, {0}},
    {kUnixFSLike, 74, {1}},
};

// 11 populateHPUX: 17 HP-UX 32-bit; 18 HP-UX 64-bit
constexpr Call kHPUX[] = {
    {kUnixFSLike, 17, {1}},
    {kUnixFSLike, 18, {0}},
};

// 12 populateAIX: 21 AIX
constexpr Call kAIX[] = {
    {kUnixFSLike, 21, {1}},
};

// 13 populateLinuxFS: 29 Linux
constexpr Call kLinuxFS[] = {
    {kUnixFSLike, 29, {1}},
};

// 14 populateProxyHost: 25 proxy host
constexpr Call kProxyHost[] = {
    {kFSLike, 25, {1, 1, 1, 1, 1, 1}},
};

// 15 populateBrisvelExchangeDB: 27 Brisvel Exchange database
constexpr Call kBrisvelExchangeDB[] = {
    {kBrisvelDBLike, 27},
};

// 16 populateBrisvelExchange2000DB: 31 Brisvel Exchange 2000 database
constexpr Call kBrisvelExchange2000DB[] = {
    {kBrisvelDBLike, 31},
};

// 17 populateSANVol2K: 24 SAN volume on Windows 2000
constexpr Call kSANVol2K[] = {
    {kSANVolLike, 24, {1, 1, 1}},
};

// 18 populateSharePointDB: 32 SharePoint database; 69 SharePoint database
constexpr Call kSharePointDB[] = {
    {kDBLike, 32, {1}},
    {kDBLike, 69, {1}},
};

// 19 populateOracle3rdPartyBkp: 2 Oracle 7; 22 Oracle 8; 23 Oracle 8i; 80 Oracle RAC
constexpr Call kOracle3rdPartyBkp[] = {
    {&P::populateOracle3rdPartyBkpLike, 2},
    {&P::populateOracle3rdPartyBkpLike, 22},
    {&P::populateOracle3rdPartyBkpLike, 23},
    {&P::populateOracle3rdPartyBkpLike, 80},
};

// 20 populateSQL3rdPartyBkp: 4 Microsoft SQL Server; 16 Microsoft SQL Server 2000; 70 Microsoft SQL Server Yukon
constexpr Call kSQL3rdPartyBkp[] = {
    {&P::populateSQL3rdPartyBkpLike, 4},
    {&P::populateSQL3rdPartyBkpLike, 16},
    {&P::populateSQL3rdPartyBkpLike, 70},
};

// 21 populateWindowsXP: 33 Windows XP 32-bit; 34 Windows XP 64-bit
constexpr Call kWindowsXP[] = {
    {kWindowsXPLike, 33, {1}},
    {kWindowsXPLike, 34, {0}},
};

// 22 populateExchangePublicFolder: 35 Exchange 5.5 public folder
constexpr Call kExchangePublicFolder[] = {
    {kExchangeMBLike, 35, {0, 1, 1, 1, 1}},
};

// 23 populateUnixTru: 38 UNIX Tru64 32-bit; 36 UNIX Tru64 64-bit
constexpr Call kUnixTru[] = {
    {kUnixFSLike, 38, {0}},
    {kUnixFSLike, 36, {0}},
};

// 24 populateInformix: 3 Informix
constexpr Call kInformix[] = {
    {&P::populateInformixBkp, 3},
    {&P::populateInformixRst, 3},
};

// 26 populateUnixProxyHost: 40 Unix proxy host
constexpr Call kUnixProxyHost[] = {
    {kFSLike, 40, {1, 1, 1, 1, 1, 1}},
};

// 27 populateGranularAD: 41 Active Directory
constexpr Call kGranularAD[] = {
    {&P::populateGranularADBkp, 41},
    {&P::populateRst, 41},
    {&P::populateSynthFull, 41},
    {&P::populateMediaPrediction, 41},
    {&P::populatePowerRst, 41},
    {&P::populateOfflineMiningRst, 41},
    {&P::populatePwrSearchAndRetrieve, 41},
};

// 28 populateFullBuildRestore371: 11 Windows 2000 file system; 33 Windows XP 32-bit; 34 Windows XP 64-bit; 42 Windows .Net 32-bit; 43 Windows .Net 64-bit
constexpr Call kFullBuildRestore371[] = {
    {&P::populateWin2KFullBuild371Rst, 11},
    {&P::populateWin2KFullBuild371Rst, 33},
    {&P::populateWin2KFullBuild371Rst, 34},
    {&P::populateWin2KFullBuild371Rst, 42},
    {&P::populateWin2KFullBuild371Rst, 43},
};

// 29 populateExchange2KPublicFolder: 44 Exchange 2000 public folder
constexpr Call kExchange2KPublicFolder[] = {
    {kExchangeMBLike, 44, {0, 1, 1, 1, 1}},
};

// 30 populateSharePointDoc: 46 SharePoint documents; 78 SharePoint V2 documents
constexpr Call kSharePointDoc[] = {
    {kSharePointLike, 46, {0, 1, 1, 1, 1}},
    {kSharePointLike, 78, {0, 1, 1, 1, 1}},
    {&P::populateOfflineMiningRst, 46},
    {&P::populateOfflineMiningRst, 78},
};

// 31 populateDotNetServer: 42 Windows .Net 32-bit; 43 Windows .Net 64-bit
constexpr Call kDotNetServer[] = {
    {kWindowsXPLike, 42, {0}},
    {kWindowsXPLike, 43, {0}},
};

// 32 populateExchangeTessaron: 45 Exchange 2000 archiving; 57 Exchange 5.5 archiving; 56 Vantorel archiving; 82 Exchange public-folder archiving
constexpr Call kExchangeTessaron[] = {
    {kTessaronLike, 45, {1, 1, 1, 1}},
    {kTessaronLike, 57, {1, 1, 1, 1}},
    {kTessaronLike, 56, {1, 1, 1, 1}},
    {kTessaronLike, 82, {0, 1, 1, 1}},
};

// 33 populateSANVolUnix: 48 SAN volume on Unix
constexpr Call kSANVolUnix[] = {
    {kSANVolLike, 48, {1, 1, 1}},
};

// 34 populateReplicationuVa: 47 replication; 50 replication
constexpr Call kReplicationuVa[] = {
    {kReplicationLike, 47},
    {kReplicationLike, 50},
};

// 35 populateDB2: 37 DB2; 62 Unix DB2; 103 DB2 DPF
constexpr Call kDB2[] = {
    {kDB2Like, 37},
    {kDB2Like, 62},
    {kDB2Like, 103},
};

// 36 populateVantorel: 54 Vantorel mailbox; 53 Vantorel database; 55 Vantorel public folder
constexpr Call kVantorel[] = {
    {kExchangeMBLike, 54, {1, 1, 1, 1, 1}},
    {kExchangeDBLike, 53, {1}},
    {kExchangeMBLike, 55, {0, 1, 1, 1, 1}},
};

// 37 populateFSTessaron: 58 Windows file-system archiving; 66 Unix file-system archiving; 73 NetApp file-share archiving; 83 NetWare file-system archiving
constexpr Call kFSTessaron[] = {
    {kFSTessaronLike, 58},
    {kFSTessaronLike, 66},
    {kFSTessaronLike, 73},
    {kFSTessaronLike, 83},
};

// 38 populateUnixLotusNotes: 52 Unix Lotus Notes documents; 51 Unix Lotus Notes database
constexpr Call kUnixLotusNotes[] = {
    {kFSLike, 52, {1, 0, 1, 1, 1, 1}},
    {kLotusNotesDBLike, 51},
};

// 39 populateLotusNotes60: 60 Lotus Notes 6.0 documents; 59 Lotus Notes 6.0 database; 77 Lotus Notes 6.0 database
constexpr Call kLotusNotes60[] = {
    {kFSLike, 60, {1, 0, 1, 1, 1, 1}},
    {kLotusNotesDBLike, 59},
    {&P::populateLotusNotesSnapBkp, 59},
    {&P::populateSnapToTapeBkp, 59},
    {kLotusNotesDBLike, 77},
};

// 40 populateSAP: 61 SAP for Oracle; 79 SAP DB; 135 SAP HANA
constexpr Call kSAP[] = {
    {&P::populateOracleBkp, 61},
    {&P::populateOracle3rdPartyBkpLike, 61},
    {&P::populateOracleSnapBkpLike, 61},
    {&P::populateOracle3rdPartySnapBkpLike, 61},
    {&P::populateSnapToTapeBkp, 61},
    {&P::populateSAPRst, 61, 5},
    {&P::populateIndexFreeRst, 61},
    {&P::populateOracleBkp, 79},
    {&P::populateOracle3rdPartyBkpLike, 79},
    {&P::populateOracleSnapBkpLike, 79},
    {&P::populateOracle3rdPartySnapBkpLike, 79},
    {&P::populateSnapToTapeBkp, 79},
    {&P::populateSAPRst, 79, 5},
    {&P::populateOracle3rdPartyBkpLike, 135},
    {&P::populateSAPRst, 135, 5},
    {&P::populateOracleBkp, 135},
    {&P::populateOracleSnapBkpLike, 135},
    {&P::populateSynthFull, 135},
    {&P::populateSnapToTapeBkp, 135},
    {&P::populateIndexFreeRst, 135},
    {&P::populateSAPRst, 135, 105},
};

// 41 populateAppleUVA: 63 Apple
constexpr Call kAppleUVA[] = {
    {kUnixFSLike, 63, {1}},
};

// 42 populateSGIUVA: 64 SGI
constexpr Call kSGIUVA[] = {
    {kUnixFSLike, 64, {1}},
};

// 43 populateWinFsImage: 65 Windows image level
constexpr Call kWinFsImage[] = {
    {&P::populateWinFSImageBkpLike, 65},
    {&P::populateRst, 65},
    {&P::populateSynthFull, 65},
    {&P::populateMediaPrediction, 65},
    {&P::populatePowerRst, 65},
    {&P::populatePwrSearchAndRetrieve, 65},
};

// 44 populateExchangeArchiver: 67 Exchange compliance archiving; 68 Exchange 5.5 compliance archiving
constexpr Call kExchangeArchiver[] = {
    {kExchangeArchivingLike, 67},
    {&P::populateSynthFull, 67},
    {kExchangeArchivingLike, 68},
};

// 45 populateUnixFsImage: 75 Unix image level
constexpr Call kUnixFsImage[] = {
    {&P::populateWinFSImageBkpLike, 75},
    {&P::populateRst, 75},
    {&P::populateSynthFull, 75},
    {&P::populateMediaPrediction, 75},
    {&P::populatePowerRst, 75},
    {&P::populatePwrSearchAndRetrieve, 75},
};

// 46 populateNetwareGroupwise: 71 NetWare GroupWise
constexpr Call kNetwareGroupwise[] = {
    {kFSLike, 71, {1, 0, 1, 1, 1, 1}},
};

// 47 populateImageProxyHost: 76 proxy host image; 87 Unix proxy host image
constexpr Call kImageProxyHost[] = {
    {&P::populateWinFSImageBkpLike, 76},
    {&P::populateRst, 76},
    {&P::populateSynthFull, 76},
    {&P::populateMediaPrediction, 76},
    {&P::populatePowerRst, 76},
    {&P::populatePwrSearchAndRetrieve, 76},
    {&P::populateWinFSImageBkpLike, 87},
    {&P::populateRst, 87},
    {&P::populateSynthFull, 87},
    {&P::populateMediaPrediction, 87},
    {&P::populatePowerRst, 87},
    {&P::populatePwrSearchAndRetrieve, 87},
};

// 48 populateSybase: 5 Sybase
constexpr Call kSybase[] = {
    {&P::populateSybaseBkp, 5},
    {&P::populateDBRst, 5},
    {&P::populateIndexFreeRst, 5},
    {&P::populateSynthFull, 5},
    {&P::populateSyBaseSnapBkp},
    {&P::populateSnapToTapeBkp, 5},
    {&P::populateDBSiteReplication, 5},
};

// 49 populateMSSQL: 81 Microsoft SQL Server
constexpr Call kMSSQL[] = {
    {&P::populateMSSQLBackup, 81},
    {&P::populateMSSQLSnapBkp, 81},
    {&P::populateFileSystemMiningBkpLike, 81},
    {&P::populateSnapToTapeBkp, 81},
    {&P::populatePreparation, 81},
    {&P::populateDBRst, 81},
    {&P::populateIndexFreeRst, 81},
    {&P::populateMSSQLArchivingBkp},
    {&P::populateMSSQLArchivingRst},
    {&P::populateSynthFull, 81},
    {&P::populateDBSiteReplication, 81},
};

// 50 populateFileReplicationuVa: 84 file replication
constexpr Call kFileReplicationuVa[] = {
    {&P::populateConsistencyPointOptype, 84},
    {&P::populateRecoveryPointOptype, 84},
    {&P::populateFLRCopyBack, 84},
    {&P::populateDDRBackup, 84},
    {&P::populateSnapToTapeBkp, 84},
    {&P::populateWorkstationRestore, 84},
};

// 51 populateWorkStationuVa: 107 workstation
constexpr Call kWorkStationuVa[] = {
    {&P::populateDDRBackup, 107},
    {&P::populateWorkstationRestore, 107},
    {&P::populateFLRCopyBack, 107},
};

// 52 populateMySQL: 104 MySQL
constexpr Call kMySQL[] = {
    {&P::populateMySQLBkp},
    {&P::populateMySQLRst},
    {&P::populateSynthFull, 104},
    {&P::populateMySQLSnapBkp},
    {&P::populateSnapToTapeBkp, 104},
    {&P::populateMySQL3rdPartyBkp},
};

// 55 populateDQDRRestore: 1000 central server
constexpr Call kDQDRRestore[] = {
    {&P::populateRst, 1000},
};

// 56 populateDQDRIdxFreeRestore: 1000 central server
constexpr Call kDQDRIdxFreeRestore[] = {
    {&P::populateIndexFreeRst, 1000},
};

// 66 populateSelectiveDelete: 45 Exchange 2000 archiving; 56 Vantorel archiving; 57 Exchange 5.5 archiving; 82 Exchange public-folder archiving; 58 Windows file-system archiving; 11 Windows 2000 file system; 33 Windows XP 32-bit; 34 Windows XP 64-bit; 42 Windows .Net 32-bit; 43 Windows .Net 64-bit; 19 Solaris 32-bit; 20 Solaris 64-bit; 17 HP-UX 32-bit; 18 HP-UX 64-bit; 21 AIX; 29 Linux; 38 UNIX Tru64 32-bit; 36 UNIX Tru64 64-bit; 63 Apple; 64 SGI; 74 BSD
constexpr Call kSelectiveDelete[] = {
    {&P::populateSelectiveDelete, 38, 45},
    {&P::populateSelectiveDelete, 38, 56},
    {&P::populateSelectiveDelete, 38, 57},
    {&P::populateSelectiveDelete, 38, 82},
    {&P::populateSelectiveDelete, 38, 58},
    {&P::populateSelectiveDelete, 38, 11},
    {&P::populateSelectiveDelete, 38, 33},
    {&P::populateSelectiveDelete, 38, 34},
    {&P::populateSelectiveDelete, 38, 42},
    {&P::populateSelectiveDelete, 38, 43},
    {&P::populateSelectiveDelete, 38, 19},
    {&P::populateSelectiveDelete, 38, 20},
    {&P::populateSelectiveDelete, 38, 17},
    {&P::populateSelectiveDelete, 38, 18},
    {&P::populateSelectiveDelete, 38, 21},
    {&P::populateSelectiveDelete, 38, 29},
    {&P::populateSelectiveDelete, 38, 38},
    {&P::populateSelectiveDelete, 38, 36},
    {&P::populateSelectiveDelete, 38, 63},
    {&P::populateSelectiveDelete, 38, 64},
    {&P::populateSelectiveDelete, 38, 74},
};

// 78 populateSharePointTessaron: 89 SharePoint archiving
constexpr Call kSharePointTessaron[] = {
    {&P::populateEX2KArchivingBkp, 89},
    {&P::populateEX2KMiningArchiver, 89},
    {&P::populateRst, 89},
    {&P::populateIndexFreeRst, 89},
    {&P::populateMediaPrediction, 89},
    {&P::populateTessaronRst, 89, 29},
    {&P::populateTessaronRst, 89, 25},
    {&P::populateBrowseAndDelete, 89},
    {&P::populatePowerRst, 89},
    {&P::populatePwrSearchAndRetrieve, 89},
};

// 79 populateLotusNotesTessaron: 90 Lotus Notes archiving
constexpr Call kLotusNotesTessaron[] = {
    {&P::populateFSArchivingBkp, 90},
    {&P::populateFSMiningArchiver, 90},
    {&P::populateRst, 90},
    {&P::populateIndexFreeRst, 90},
    {&P::populateSynthFull, 90},
    {&P::populateMediaPrediction, 90},
    {&P::populateTessaronRst, 90, 29},
    {&P::populateTessaronRst, 90, 25},
    {&P::populatePowerRst, 90},
    {&P::populatePwrSearchAndRetrieve, 90},
    {&P::populateBrowseAndDelete, 90},
};

// 80 populateDPMAgent: 91 DPM agent
constexpr Call kDPMAgent[] = {
    {kFSLike, 91, {1, 1, 1, 1, 1, 1}},
};

// 86 populateSRM: 600 SRM Windows file system; 601 SRM Oracle; 602 SRM SQL; 603 SRM NAS; 604 SRM NetWare; 605 SRM Unix file system; 606 SRM Exchange; 607 SRM SharePoint
constexpr Call kSRM[] = {
    {&P::populateSRMFSLike, 600},
    {&P::populateSRMLike, 601},
    {&P::populateSRMLike, 602},
    {&P::populateSRMFSLike, 603},
    {&P::populateSRMLike, 604},
    {&P::populateSRMLike, 605},
    {&P::populateSRMLike, 606},
    {&P::populateSRMLike, 607},
};

// 90 populateVirtualServerUva: 106 virtual server
constexpr Call kVirtualServerUva[] = {
    {&P::populateVirtualServerUvaBkp, 106},
    {&P::populateFSSnapBkpLike, 106},
    {&P::populateFileSystemMiningBkpLike, 106},
    {&P::populateSnapToTapeBkp, 106},
    {&P::populatePreparation, 106},
    {&P::populateRst, 106},
    {&P::populateSynthFull, 106},
    {&P::populateMediaPrediction, 106},
    {&P::populatePowerRst, 106},
    {&P::populateSiteReplication, 106},
    {&P::populateTessaronRst, 106, 29},
};

// 102 populateDocumentum: 128 Documentum
constexpr Call kDocumentum[] = {
    {&P::populateDocumentumBkp},
    {&P::populateDocumentumRst},
    {&P::populateMediaPrediction, 128},
};

// 103 populateObjectServer: 124 content store; 131 object store
constexpr Call kObjectServer[] = {
    {&P::populateFSArchivingBkp, 124},
    {&P::populateRst, 124},
    {&P::populateTessaronRst, 124, 29},
    {&P::populateFSArchivingBkp, 131},
    {&P::populateRst, 131},
    {&P::populateTessaronRst, 131, 29},
};

// 104 populatePostGreSql: 125 PostgreSQL
constexpr Call kPostGreSql[] = {
    {&P::populatePostGreSqlBkp},
    {&P::populatePostGreSqlRst},
    {&P::populateSynthFull, 125},
    {&P::populatePostGreSqlSnapBkp},
    {&P::populatePostGreSqlReplication, 125},
    {&P::populateSnapToTapeBkp, 125},
    {&P::populateIndexFreeRst, 125},
};

// 117 populateCloudConnectorLike: 134 cloud applications
constexpr Call kCloudConnectorLike[] = {
    {&P::populateCloudConnectorBkp, 134},
    {&P::populateCloudConnectorSnapBkp, 134},
    {&P::populateSynthFull, 134},
    {&P::populateRst, 134},
};

// 120 populateCaseManager: 137 Exchange Skellin; 33 Windows XP 32-bit; 29 Linux; 1000 central server
constexpr Call kCaseManager[] = {
    {&P::populateCaseManagerRefCopy, 137},
    {&P::populateCaseManagerRefCopyForFS, 33},
    {&P::populateCaseManagerRefCopyForFS, 29},
    {&P::populateCaseManagerIndexCopy},
};

// 121 populateAzureAD: 139 Azure AD
constexpr Call kAzureAD[] = {
    {kExchangeMBLike, 139, {0, 0, 0, 0, 0}},
    {&P::populateCaseManagerRefCopy, 139},
};

// 122 populateDistributedSystem: 301 distributed system
constexpr Call kDistributedSystem[] = {
    {&P::populateDistributedSystemBkp, 301},
    {&P::populateDistributedSystemRst, 301},
};

// clang-format on

}  // namespace

int PopulateAppConf::populateFileSystem() { return runCalls(*this, kFileSystem); }
int PopulateAppConf::populateExchange() { return runCalls(*this, kExchange); }
int PopulateAppConf::populateNovell() { return runCalls(*this, kNovell); }
int PopulateAppConf::populateSQLServer() { return runCalls(*this, kSQLServer); }
int PopulateAppConf::populateWin2K() { return runCalls(*this, kWin2K); }
int PopulateAppConf::populateNAS() { return runCalls(*this, kNAS); }
int PopulateAppConf::populateLotusNotes() { return runCalls(*this, kLotusNotes); }
int PopulateAppConf::populateExchange2000() { return runCalls(*this, kExchange2000); }
int PopulateAppConf::populateOracle() { return runCalls(*this, kOracle); }
int PopulateAppConf::populateSolaris() { return runCalls(*this, kSolaris); }
int PopulateAppConf::populateHPUX() { return runCalls(*this, kHPUX); }
int PopulateAppConf::populateAIX() { return runCalls(*this, kAIX); }
int PopulateAppConf::populateLinuxFS() { return runCalls(*this, kLinuxFS); }
int PopulateAppConf::populateProxyHost() { return runCalls(*this, kProxyHost); }
int PopulateAppConf::populateBrisvelExchangeDB() { return runCalls(*this, kBrisvelExchangeDB); }
int PopulateAppConf::populateBrisvelExchange2000DB() { return runCalls(*this, kBrisvelExchange2000DB); }
int PopulateAppConf::populateSANVol2K() { return runCalls(*this, kSANVol2K); }
int PopulateAppConf::populateSharePointDB() { return runCalls(*this, kSharePointDB); }
int PopulateAppConf::populateOracle3rdPartyBkp() { return runCalls(*this, kOracle3rdPartyBkp); }
int PopulateAppConf::populateSQL3rdPartyBkp() { return runCalls(*this, kSQL3rdPartyBkp); }
int PopulateAppConf::populateWindowsXP() { return runCalls(*this, kWindowsXP); }
int PopulateAppConf::populateExchangePublicFolder() { return runCalls(*this, kExchangePublicFolder); }
int PopulateAppConf::populateUnixTru() { return runCalls(*this, kUnixTru); }
int PopulateAppConf::populateInformix() { return runCalls(*this, kInformix); }
int PopulateAppConf::populateUnixProxyHost() { return runCalls(*this, kUnixProxyHost); }
int PopulateAppConf::populateGranularAD() { return runCalls(*this, kGranularAD); }
int PopulateAppConf::populateFullBuildRestore371() { return runCalls(*this, kFullBuildRestore371); }
int PopulateAppConf::populateExchange2KPublicFolder() { return runCalls(*this, kExchange2KPublicFolder); }
int PopulateAppConf::populateSharePointDoc() { return runCalls(*this, kSharePointDoc); }
int PopulateAppConf::populateDotNetServer() { return runCalls(*this, kDotNetServer); }
int PopulateAppConf::populateExchangeTessaron() { return runCalls(*this, kExchangeTessaron); }
int PopulateAppConf::populateSANVolUnix() { return runCalls(*this, kSANVolUnix); }
int PopulateAppConf::populateReplicationuVa() { return runCalls(*this, kReplicationuVa); }
int PopulateAppConf::populateDB2() { return runCalls(*this, kDB2); }
int PopulateAppConf::populateVantorel() { return runCalls(*this, kVantorel); }
int PopulateAppConf::populateFSTessaron() { return runCalls(*this, kFSTessaron); }
int PopulateAppConf::populateUnixLotusNotes() { return runCalls(*this, kUnixLotusNotes); }
int PopulateAppConf::populateLotusNotes60() { return runCalls(*this, kLotusNotes60); }
int PopulateAppConf::populateSAP() { return runCalls(*this, kSAP); }
int PopulateAppConf::populateAppleUVA() { return runCalls(*this, kAppleUVA); }
int PopulateAppConf::populateSGIUVA() { return runCalls(*this, kSGIUVA); }
int PopulateAppConf::populateWinFsImage() { return runCalls(*this, kWinFsImage); }
int PopulateAppConf::populateExchangeArchiver() { return runCalls(*this, kExchangeArchiver); }
int PopulateAppConf::populateUnixFsImage() { return runCalls(*this, kUnixFsImage); }
int PopulateAppConf::populateNetwareGroupwise() { return runCalls(*this, kNetwareGroupwise); }
int PopulateAppConf::populateImageProxyHost() { return runCalls(*this, kImageProxyHost); }
int PopulateAppConf::populateSybase() { return runCalls(*this, kSybase); }
int PopulateAppConf::populateMSSQL() { return runCalls(*this, kMSSQL); }
int PopulateAppConf::populateFileReplicationuVa() { return runCalls(*this, kFileReplicationuVa); }
int PopulateAppConf::populateWorkStationuVa() { return runCalls(*this, kWorkStationuVa); }
int PopulateAppConf::populateMySQL() { return runCalls(*this, kMySQL); }
int PopulateAppConf::populateDQDRRestore() { return runCalls(*this, kDQDRRestore); }
int PopulateAppConf::populateDQDRIdxFreeRestore() { return runCalls(*this, kDQDRIdxFreeRestore); }
int PopulateAppConf::populateSelectiveDelete() { return runCalls(*this, kSelectiveDelete); }
int PopulateAppConf::populateSharePointTessaron() { return runCalls(*this, kSharePointTessaron); }
int PopulateAppConf::populateLotusNotesTessaron() { return runCalls(*this, kLotusNotesTessaron); }
int PopulateAppConf::populateDPMAgent() { return runCalls(*this, kDPMAgent); }
int PopulateAppConf::populateSRM() { return runCalls(*this, kSRM); }
int PopulateAppConf::populateVirtualServerUva() { return runCalls(*this, kVirtualServerUva); }
int PopulateAppConf::populateDocumentum() { return runCalls(*this, kDocumentum); }
int PopulateAppConf::populateObjectServer() { return runCalls(*this, kObjectServer); }
int PopulateAppConf::populatePostGreSql() { return runCalls(*this, kPostGreSql); }
int PopulateAppConf::populateCloudConnectorLike() { return runCalls(*this, kCloudConnectorLike); }
int PopulateAppConf::populateCaseManager() { return runCalls(*this, kCaseManager); }
int PopulateAppConf::populateAzureAD() { return runCalls(*this, kAzureAD); }
int PopulateAppConf::populateDistributedSystem() { return runCalls(*this, kDistributedSystem); }
