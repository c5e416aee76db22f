#pragma once
// The generator's one class: what a host calls, and every agent entry, family dispatcher and
// operation builder a run goes through.
#include <cstddef>
#include <cstdio>
#include <memory>

#include "jobmanager/JMRecords.h"
#include "jobmanager/TableEntries.h"
#include "runtime/KQExport.h"

class KQLogMgr;

// The job-manager configuration generator. The host constructs it, calls populate with an
// output directory and destroys it. An object may be used again: each opening of the scripts
// first finishes the scripts of the one before. One run at a time per process, on the host's
// thread: the operation ids and row counters are process-wide and nothing is locked.
// Population functions return 1 when they wrote all their rows and 2 when a row could not be
// written.
class KQ_EXPORT PopulateAppConf {
 public:
  PopulateAppConf();
  ~PopulateAppConf();
  PopulateAppConf(const PopulateAppConf&) = delete;
  PopulateAppConf& operator=(const PopulateAppConf&) = delete;

  // The whole run: opens both scripts in dir (which ends in a separator), runs every
  // population step, logs the steps that fail and closes the scripts.
  void populate(const char* dir, KQLogMgr* log);

  bool openScriptFile(const char* dir);
  int CreateJMPhaseScriptFileHeader();
  int CreateJMOpTableScriptFileHeader();
  void closeScriptFile();
  // True when both scripts of the latest opening were written whole, footers included, and
  // closed; false from the start of an opening until then, and for an opening that failed.
  bool scriptsWritten() const { return m_phaseScriptWritten && m_opScriptWritten; }

  // Agent entries (AgentEntries.cpp), in the order the population steps run them. Each calls the
  // builders of its agent types, directly or through a family dispatcher, and stops at the
  // first call that returns 2.
  int populateFileSystem();
  int populateExchange();
  int populateNovell();
  int populateSQLServer();
  int populateWin2K();
  int populateNAS();
  int populateLotusNotes();
  int populateExchange2000();
  int populateOracle();
  int populateSolaris();
  int populateHPUX();
  int populateAIX();
  int populateLinuxFS();
  int populateProxyHost();
  int populateBrisvelExchangeDB();
  int populateBrisvelExchange2000DB();
  int populateSANVol2K();
  int populateSharePointDB();
  int populateOracle3rdPartyBkp();
  int populateSQL3rdPartyBkp();
  int populateWindowsXP();
  int populateExchangePublicFolder();
  int populateUnixTru();
  int populateInformix();
  int populateUnixProxyHost();
  int populateGranularAD();
  int populateFullBuildRestore371();
  int populateExchange2KPublicFolder();
  int populateSharePointDoc();
  int populateDotNetServer();
  int populateExchangeTessaron();
  int populateSANVolUnix();
  int populateReplicationuVa();
  int populateDB2();
  int populateVantorel();
  int populateFSTessaron();
  int populateUnixLotusNotes();
  int populateLotusNotes60();
  int populateSAP();
  int populateAppleUVA();
  int populateSGIUVA();
  int populateWinFsImage();
  int populateExchangeArchiver();
  int populateUnixFsImage();
  int populateNetwareGroupwise();
  int populateImageProxyHost();
  int populateSybase();
  int populateMSSQL();
  int populateFileReplicationuVa();
  int populateWorkStationuVa();
  int populateMySQL();
  int populateDQDRRestore();
  int populateDQDRIdxFreeRestore();
  int populateSelectiveDelete();
  int populateSharePointTessaron();
  int populateLotusNotesTessaron();
  int populateDPMAgent();
  int populateSRM();
  int populateVirtualServerUva();
  int populateDocumentum();
  int populateObjectServer();
  int populatePostGreSql();
  int populateCloudConnectorLike();
  int populateCaseManager();
  int populateAzureAD();
  int populateDistributedSystem();

  // Family dispatchers (AgentFamilies.cpp): the family's builders for one agent type; the
  // flags add optional operations.
  int populateFSLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);
  int populateUnixFSLike(KQAppType app, bool b1);
  int populateWindowsXPLike(KQAppType app, bool b1);
  int populateSANVolLike(KQAppType app, bool b1, bool b2, bool b3);
  int populateTurboNASBkp(KQAppType app);
  int populateExchangeMBLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5);
  int populateExchangeDBLike(KQAppType app, bool b1);
  int populateBrisvelDBLike(KQAppType app);
  int populateSharePointLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5);
  int populateLotusNotesDBLike(KQAppType app);
  int populateDBLike(KQAppType app, bool b1);
  int populateOracleDBLike(KQAppType app, bool b1);
  int populateDB2Like(KQAppType app);
  int populateTessaronLike(KQAppType app, bool b1, bool b2, bool b3, bool b4);
  int populateExchangeArchivingLike(KQAppType app);
  int populateFSTessaronLike(KQAppType app);
  int populateReplicationLike(KQAppType app);

  // Operation builders. Each writes one operation row for the agent type (and operation type) it
  // is given, then that operation's phase rows; 1 when every row was written, 2 at the first row
  // that could not be. A builder whose table lists its agent types writes nothing for another
  // and returns 2; a guarded builder writes nothing for the agent types its guard skips and
  // returns 1; some write the same rows under any agent type they are given.
  // File-system backup (builders/FSBackup.cpp)
  int populateFSBkp(KQAppType app);
  int populateWin2KFSBkp(KQAppType app);
  int populateNASBkp(KQAppType app);
  int populateWinFSImageBkpLike(KQAppType app);
  // Restore (builders/Restore.cpp)
  int populateRst(KQAppType app);
  int populateSharepointRst(KQAppType app);
  // Unix file-system backup (builders/UnixFSBackup.cpp)
  int populateUnixFSBkp(KQAppType app);
  int populateSystemRecoveryBkp(KQAppType app);
  // Snap backup and backup copy (builders/SnapBackup.cpp)
  int populateFSSnapBkpLike(KQAppType app);
  int populateSnapToTapeBkp(KQAppType app);

  // Synthetic full and mining backup (builders/SynthFull.cpp)
  int populateSynthFull(KQAppType app);
  int populateSynthFullForWindows(KQAppType app);
  int populateFileSystemMiningBkpLike(KQAppType app);
  // System state, full rebuild, recall, open backup and preparation (builders/ShortOperations.cpp)
  int populateWin2KSysStateBkp(KQAppType app);
  int populateWin2KSysStateRst(KQAppType app);
  int populateWin2KFullBuildRst(KQAppType app);
  int populateWin2KFullBuild371Rst(KQAppType app);
  int populateFSQuickRst(KQAppType app);
  int populateOpenBackup(KQAppType app);
  int populatePellarBackup(KQAppType app);
  int populatePreparation(KQAppType app);

  // Oracle and SAP backup (builders/OracleSAPBackup.cpp)
  int populateOracleBkp(KQAppType app);
  int populateOracleSnapBkpLike(KQAppType app);
  int populateOracle3rdPartyBkpLike(KQAppType app);
  int populateOracle3rdPartySnapBkpLike(KQAppType app);
  // DB2 (builders/DB2.cpp)
  int populateDB2Bkp(KQAppType app);
  int populateDB23rdPartyBkp(KQAppType app);
  int populateDB2SnapBkpLike(KQAppType app);
  int populateDB2Rst(KQAppType app);
  // SQL Server, and the shared database backup and restore (builders/SQLServer.cpp)
  int populateDBBkp(KQAppType app);
  int populateDBRst(KQAppType app);
  int populateSQL3rdPartyBkpLike(KQAppType app);
  int populateMSSQLBackup(KQAppType app);
  int populateMSSQLSnapBkp(KQAppType app);
  int populateMSSQLArchivingBkp();
  int populateMSSQLArchivingRst();
  // MySQL and PostgreSQL (builders/MySQLPostgreSQL.cpp)
  int populateMySQLBkp();
  int populateMySQLRst();
  int populateMySQLSnapBkp();
  int populateMySQL3rdPartyBkp();
  int populatePostGreSqlBkp();
  int populatePostGreSqlRst();
  int populatePostGreSqlSnapBkp();
  // Oracle and SAP restore and archiving (builders/OracleSAPRestore.cpp)
  int populateOracleRst(KQAppType app);
  int populateOracleArchivingBkp(KQAppType app);
  int populateOracleArchivingRst(KQAppType app);
  int populateSAPRst(KQAppType app, KQOpType op);
  // Informix and Sybase (builders/InformixSybase.cpp)
  int populateInformixBkp(KQAppType app);
  int populateInformixRst(KQAppType app);
  int populateInformix3rdBkp();
  int populateSybaseBkp(KQAppType app);
  int populateSyBaseSnapBkp();

  // Exchange and Lotus Notes databases, AD and SAN volumes (builders/ExchangeLotusADSAN.cpp)
  int populateExchangeDBBkp(KQAppType app);
  int populateDBSnapBkpLike(KQAppType app);
  int populateBrisvelDBBkp(KQAppType app);
  int populateLNotesDBRst(KQAppType app);
  int populateLotusNotesSnapBkp(KQAppType app);
  int populateGranularADBkp(KQAppType app);
  int populateSANVolBkp(KQAppType app);
  // Power restore and find-and-retrieve (builders/PowerRestore.cpp)
  int populatePowerRst(KQAppType app);
  int populatePwrSearchAndRetrieve(KQAppType app);
  int populateSearchAndRetrieve(KQAppType app);
  // Job-based restore, media prediction and recovery (builders/RecoveryRestore.cpp)
  int populateIndexFreeRst(KQAppType app);
  int populateMediaPrediction(KQAppType app);
  int populateUnixSRRestore(KQAppType app);
  int populateOfflineMiningRst(KQAppType app);
  int populateTessaronRst(KQAppType app, KQOpType op);
  // Erase (builders/Erase.cpp)
  int populateSelectiveDelete(KQOpType op, KQAppType app);
  int populateBrowseAndDelete(KQAppType app);

  // Mailbox backup, mining backup, stubbing and online content index (builders/Mailbox.cpp)
  int populateEXMBBkp(KQAppType app);
  int populateEXMBLikeMiningBkp(KQAppType app);
  int populateExchangeStubbing(KQAppType app);
  int populateEXMBOnlineContentIndexLike(KQAppType app);
  // Document backup and snap backup (builders/Document.cpp)
  int populateSharePointBkp(KQAppType app);
  int populateSharePointSnapBkp(KQAppType app);
  // Archiving backup and mining archiver (builders/Archiving.cpp)
  int populateEX2KArchivingBkp(KQAppType app);
  int populateEX2KMiningArchiver(KQAppType app);
  int populateFSArchivingBkp(KQAppType app);
  int populateFSMiningArchiver(KQAppType app);
  // Cloud-application and virtual-server backup (builders/CloudAndVirtualServer.cpp)
  int populateCloudConnectorBkp(KQAppType app);
  int populateCloudConnectorSnapBkp(KQAppType app);
  int populateVirtualServerUvaBkp(KQAppType app);

  // Site replication (builders/SiteReplication.cpp)
  int populateSiteReplication(KQAppType app);
  int populateFSSiteReplication(KQAppType app);
  int populateDBSiteReplication(KQAppType app);
  int populateOracleSiteReplication(KQAppType app);
  int populateDB2SiteReplication(KQAppType app);
  int populatePostGreSqlReplication(KQAppType app);
  // Snapshot and OSSV volumes (builders/SnapshotVolume.cpp)
  int populateSnapshotOptype(KQAppType app);
  int populateReplicaOptype(KQAppType app, KQOpType op);
  int populateCopyBack(KQAppType app);
  int populateRollBack(KQAppType app);
  int populateSnapshotRecovery(KQAppType app);
  int populateSnapVaultRestore(KQAppType app);
  // Recovery points, discrete data replication and its restore (builders/RecoveryPoint.cpp)
  int populateConsistencyPointOptype(KQAppType app);
  int populateRecoveryPointOptype(KQAppType app);
  int populateFLRCopyBack(KQAppType app);
  int populateDDRBackup(KQAppType app);
  int populateWorkstationRestore(KQAppType app);

  // Central-server administrative jobs, by operation type (builders/AdminJob.cpp)
  int populateAdminJob(KQOpType op);
  // Central-server data-aging, DR-backup, media, report and export jobs (builders/CentralServerJobs.cpp)
  int populateArchPrune();
  int populateDQDRBkp();
  int populateIndexRestoreJob();
  int populateAuxCopy();
  int populateSchedReport();
  int populateSchedExport();
  int populateMediaInventory();
  int populateSRMReport();
  int populateMediaRefreshing();
  int populateJobReplicator();
  int populateLiveUpdate();
  // Workflow, content index, information management and case manager (builders/Workflow.cpp)
  int populateWorkFlow();
  int populateSinglePhaseWorkFlow(KQOpType op);
  int populateOnlineContentIndex();
  int populateInfoMgmt();
  int populateCaseManagerRefCopy(KQAppType app);
  int populateCaseManagerRefCopyForFS(KQAppType app);
  int populateCaseManagerIndexCopy();
  int populateAutoScalingIndexBackup(KQAppType app);
  // SRM, continuous data replication, external data connector, Documentum and distributed systems
  // (builders/SRMAndDistributed.cpp)
  int populateSRMLike(KQAppType app);
  int populateSRMFSLike(KQAppType app);
  int populateCDRJob();
  int populateFDC();
  int populateDocumentumBkp();
  int populateDocumentumRst();
  int populateDistributedSystemBkp(KQAppType app);
  int populateDistributedSystemRst(KQAppType app);

  FILE* m_phaseScript = nullptr;  // JMPhaseTable.script while open
  FILE* m_opScript = nullptr;     // JMOpTable.script while open
  KQLogMgr* m_logMgr = nullptr;   // the host's; may be none
  bool m_phaseScriptWritten = false;  // JMPhaseTable.script closed with every line in it
  bool m_opScriptWritten = false;     // JMOpTable.script closed with every line in it
  // The open scripts' stream buffers.
  static constexpr std::size_t kScriptBufferSize = 256 * 1024;
  std::unique_ptr<char[]> m_phaseScriptBuffer;
  std::unique_ptr<char[]> m_opScriptBuffer;
};
