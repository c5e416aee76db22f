// The population steps in their running order with the message each logs when it fails, their
// runner, and the one way the driver writes a log line.
#include "jobmanager/PopulationSteps.h"

#include <cstdio>

#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"

using catalogue::P;

namespace {

// clang-format off
constexpr PopulationStep kSteps[] = {
    // call, message logged when it returns 2
    {{&P::populateFileSystem}, "Failed to Populate FILESYSTEM configuration"},
    {{&P::populateExchange}, "Failed to Populate MSEXCHANGE configuration"},
    {{&P::populateNovell}, "Failed to Populate NOVELLNETWARE configuration"},
    {{&P::populateSQLServer}, "Failed to Populate SQLSERVER configuration"},
    {{&P::populateWin2K}, "Failed to Populate WINDOWS2000 configuration"},
    {{&P::populateNAS}, "Failed to Populate NETAPPS configuration"},
    {{&P::populateLotusNotes}, "Failed to Populate LOTUSNOTES configuration"},
    {{&P::populateExchange2000}, "Failed to Populate MSEXCHANGE2000 configuration"},
    {{&P::populateOracle}, "Failed to Populate ORACLE7 configuration"},
    {{&P::populateSolaris}, "Failed to Populate Solaris configuration"},
    {{&P::populateHPUX}, "Failed to Populate HP-UX configuration"},
    {{&P::populateAIX}, "Failed to Populate AIX configuration"},
    {{&P::populateLinuxFS}, "Failed to Populate LINUX FS configuration"},
    {{&P::populateProxyHost}, "Failed to Populate PROXYHOST configuration"},
    {{&P::populateBrisvelExchangeDB}, "Failed to Populate Brisvel Exchange 2000 configuration"},
    {{&P::populateBrisvelExchange2000DB}, "Failed to Populate Brisvel Exchange 2000 DB configuration"},
    {{&P::populateSANVol2K}, "Failed to Populate SAN VOLUME Windows2000 configuration"},
    {{&P::populateSharePointDB}, "Failed to Populate SHAREPOINT DB configuration"},
    {{&P::populateOracle3rdPartyBkp}, "Failed to Populate Oracle 3rd Party Backup configuration"},
    {{&P::populateSQL3rdPartyBkp}, "Failed to Populate SQL 3rd Party Backup configuration"},
    {{&P::populateWindowsXP}, "Failed to Populate Windows XP 32/64 configuration"},
    {{&P::populateExchangePublicFolder}, "Failed to Populate Exchange Public Folder configuration"},
    {{&P::populateUnixTru}, "Failed to Populate UNIX TRU configuration"},
    {{&P::populateInformix}, "Failed to Populate Informix configuration"},
    {{&P::populateInformix3rdBkp}, "Failed to Populate Informix 3rd party backup configuration"},
    {{&P::populateUnixProxyHost}, "Failed to Populate Unix PROXYHOST configuration"},
    {{&P::populateGranularAD}, "Failed to Populate Granular AD configuration"},
    {{&P::populateFullBuildRestore371}, "Failed to Populate the new FULL BUILD Restores configuration"},
    {{&P::populateExchange2KPublicFolder}, "Failed to Populate Exchange 2000 Public Folder configuration"},
    {{&P::populateSharePointDoc}, "Failed to Populate Share Point Doc configuration"},
    {{&P::populateDotNetServer}, "Failed to Populate Dot Net server configuration"},
    {{&P::populateExchangeTessaron}, "Failed to Populate Exchange Quillet Exchange configuration"},
    {{&P::populateSANVolUnix}, "Failed to Populate San Volume on Unix configuration"},
    {{&P::populateReplicationuVa}, "Failed to Populate Replication uVa configuration"},
    {{&P::populateDB2}, "Failed to Populate DB2 configuration"},
    {{&P::populateVantorel}, "Failed to Populate Vantorel configuration"},
    {{&P::populateFSTessaron}, "Failed to Populate File System Quillet configuration"},
    {{&P::populateUnixLotusNotes}, "Failed to Populate Unix LOTUSNOTES configuration"},
    {{&P::populateLotusNotes60}, "Failed to Populate LOTUSNOTES 6.0 configuration"},
    {{&P::populateSAP}, "Failed to Populate SAP configuration"},
    {{&P::populateAppleUVA}, "Failed to Populate Apple configuration"},
    {{&P::populateSGIUVA}, "Failed to Populate SGI configuration"},
    {{&P::populateWinFsImage}, "Failed to Populate Windows Image Level configuration"},
    {{&P::populateExchangeArchiver}, "Failed to Populate Exchange Compliance Archiver configuration"},
    {{&P::populateUnixFsImage}, "Failed to Populate Unix Image Level configuration"},
    {{&P::populateNetwareGroupwise}, "Failed to Populate Netware Groupwise configuration"},
    {{&P::populateImageProxyHost}, "Failed to Populate Proxy Host Image configuration"},
    {{&P::populateSybase}, "Failed to Sybase Database configuration"},
    {{&P::populateMSSQL}, "Failed to populate MSSQL Database configuration"},
    {{&P::populateFileReplicationuVa}, "Failed to Populate File Replication uVa configuration"},
    {{&P::populateWorkStationuVa}, "Failed to Populate Work Station uVa configuration"},
    {{&P::populateMySQL}, "Failed to Populate MySQL configuration"},
    {{&P::populateArchPrune}, "Failed to Populate ARCHPRUNE configuration"},
    {{&P::populateDQDRBkp}, "Failed to Populate DQDRBKP configuration"},
    {{&P::populateDQDRRestore}, "Failed to Populate TrovServ Restore"},
    {{&P::populateDQDRIdxFreeRestore}, "Failed to Populate TrovServ Er Index Free Restore"},
    {{&P::populateAuxCopy}, "Failed to Populate AUXCOPY configuration"},
    {{&P::populateSchedReport}, "Failed to Populate SCHED REPORT configuration"},
    {{&P::populateSchedExport}, "Failed to Populate SCHED EXPORT configuration"},
    {{&P::populateMediaInventory}, "Failed to Populate Media Inventory configuration"},
    {{&P::populateAdminJob, 31}, "Failed to Populate Data Verification configuration"},
    {{&P::populateAdminJob, 32}, "Failed to Populate Erase Media configuration"},
    {{&P::populateAdminJob, 33}, "Failed to Populate Cairn Tracker configuration"},
    {{&P::populateAdminJob, 35}, "Failed to Populate Tolvane Update configuration"},
    {{&P::populateAdminJob, 36}, "Failed to Populate Automatic Patch Download configuration"},
    {{&P::populateSelectiveDelete}, "Failed to Populate Selective Delete configuration"},
    {{&P::populateWorkFlow}, "Failed to Populate Workflow configuration"},
    {{&P::populateAdminJob, 41}, "Failed to Populate Drive Validation configuration"},
    {{&P::populateAdminJob, 42}, "Failed to Populate Drive Cleaning configuration"},
    {{&P::populateAdminJob, 46}, "Failed to Populate Stamp Media configuration"},
    {{&P::populateAdminJob, 47}, "Failed to Populate Catalogue Media configuration"},
    {{&P::populateAdminJob, 63}, "Failed to Populate Magnetic Library Maintenance configuration"},
    {{&P::populateAdminJob, 108}, "Failed to Populate Secure Erase configuration"},
    {{&P::populateAdminJob, 119}, "Failed to Populate VSA block level replication configuration"},
    {{&P::populateAdminJob, 135}, "Failed to Populate block level operation configuration"},
    {{&P::populateAdminJob, 124}, "Failed to Populate MULTI_NODE_CONTENT_INDEXING configuration"},
    {{&P::populateIndexRestoreJob}, "Failed to Populate Index Restore configuration"},
    {{&P::populateSharePointTessaron}, "Failed to Populate SharePoint Quillet configuration"},
    {{&P::populateLotusNotesTessaron}, "Failed to Populate Lotus Notes Quillet configuration"},
    {{&P::populateDPMAgent}, "Failed to Populate DPM Agent configuration"},
    {{&P::populateAdminJob, 53}, "Failed to Populate Offline Content Index configuration"},
    {{&P::populateAdminJob, 113}, "Failed to Populate Subclient Content Index configuration"},
    {{&P::populateAdminJob, 26}, "Failed to Populate Media Prediction configuration for DR backup"},
    {{&P::populateOnlineContentIndex}, "Failed to Populate Online Content Indexing configuration"},
    {{&P::populateCDRJob}, "Failed to Populate CDR Job configuration"},
    {{&P::populateSRM}, "Failed to Populate SRM Job configuration"},
    {{&P::populateSinglePhaseWorkFlow, 61}, "Failed to Populate Backup Copy Workflow configuration"},
    {{&P::populateSRMReport}, "Failed to Populate SRM REPORT configuration"},
    {{&P::populateEXMBOnlineContentIndexLike, 105}, "Failed to Populate Exchange Online Content Indexing configuration"},
    {{&P::populateVirtualServerUva}, "Failed to Populate Virtual Server configuration"},
    {{&P::populateInfoMgmt}, "Failed to Populate Information Management configuration"},
    {{&P::populateAdminJob, 67}, "Failed to Populate Install Client configuration"},
    {{&P::populateAdminJob, 68}, "Failed to Populate Uninstall Client configuration"},
    {{&P::populateSinglePhaseWorkFlow, 69}, "Failed to Populate Foreign Data Workflow configuration"},
    {{&P::populateSinglePhaseWorkFlow, 95}, "Failed to Populate Delayed catalog Workflow configuration"},
    {{&P::populateAdminJob, 71}, "Failed to Populate Didizedi Capture configuration"},
    {{&P::populateAdminJob, 72}, "Failed to Populate Didizedi Merge configuration"},
    {{&P::populateAdminJob, 86}, "Failed to Populate LOG_MONITORING configuration"},
    {{&P::populateAdminJob, 88}, "Failed to Populate DidiZedi Synchronization job configuration"},
    {{&P::populateMediaRefreshing}, "Failed to Populate Didizedi Media Refresh configuration"},
    {{&P::populateFDC}, "Failed to Populate FDC configuration"},
    {{&P::populateDocumentum}, "Failed to Populate Documentum configuration"},
    {{&P::populateObjectServer}, "Failed to Populate ObjectServer configuration"},
    {{&P::populatePostGreSql}, "Failed to Populate POSTGRE SQL configuration"},
    {{&P::populateAdminJob, 79}, "Failed to Populate SRM AgentLess configuration"},
    {{&P::populateAdminJob, 80}, "Failed to Populate Dedup DB Sync"},
    {{&P::populateAdminJob, 81}, "Failed to Populate Tape Import"},
    {{&P::populateAdminJob, 85}, "Failed to Populate VM Management"},
    {{&P::populateAdminJob, 89}, "Failed to Populate Virtualize Machine job"},
    {{&P::populateAdminJob, 91}, "Failed to Populate PST Archiving"},
    {{&P::populateAdminJob, 92}, "Failed to Populate Send Log Files"},
    {{&P::populateAdminJob, 90}, "Failed to Populate Workflow phases"},
    {{&P::populateAdminJob, 99}, "Failed to Populate MOVEDDB"},
    {{&P::populateJobReplicator}, "Failed to Populate JobReplicator configuration"},
    {{&P::populateAdminJob, 107}, "Failed to Populate Catalog Migration"},
    {{&P::populateAdminJob, 111}, "Failed to Populate Tape to tape"},
    {{&P::populateCloudConnectorLike}, "Failed to Populate Cloud Connector"},
    {{&P::populateAdminJob, 125}, "Failed to Move Mount Path"},
    {{&P::populateAdminJob, 126}, "Failed to Populate DR Orchestration"},
    {{&P::populateCaseManager}, "Failed to Populate Case Manager phases."},
    {{&P::populateAzureAD}, "Failed to Populate Azure AD phases."},
    {{&P::populateDistributedSystem}, "Failed to populate Distributed System phases."},
    {{&P::populateLiveUpdate}, "Failed to populate Live Update phases."},
    {{&P::populateAutoScalingIndexBackup, 33}, "Failed to populate Auto Scaling Index Backup phases."},
    {{&P::populateAutoScalingIndexBackup, 29}, "Failed to populate Auto Scaling Index Backup phases."},
};
// clang-format on

}  // namespace

// Returns a span over the file's static step array, so it stays valid for the whole program and
// yields the steps in array order. Several entries name the same member with different numbers,
// such as the many populateAdminJob steps. Each of those is a separate step, run and logged on its
// own.
std::span<const PopulationStep> populationSteps() { return kSteps; }

// The runner only reads the span, so a caller may pass populationSteps() or any subspan of it. The
// log manager is read through gen on every step.
void runPopulationSteps(PopulateAppConf& gen, std::span<const PopulationStep> steps) {
  // No result ends the loop: after a step returns 2 or any other value, the next step still runs,
  // so one failed step never keeps later ones from being written.
  for (const PopulationStep& step : steps) {
    // run is always called first, and only a result of exactly 2 leads to logging, so 1 and any
    // other value stay silent. The null check short-circuits before the buffer is filled, although
    // logDriverLine would also skip a null log.
    if (step.call.run(gen) == 2 && gen.m_logMgr != nullptr) {
      // Holds up to 1023 characters plus the terminator; snprintf truncates a longer message
      // instead of writing past the buffer.
      char message[1024];
      // The message is passed as an argument to "%s" rather than as the format, so a percent sign
      // inside a message prints as itself.
      snprintf(message, sizeof message, "%s", step.failureMessage);
      logDriverLine(gen.m_logMgr, message);
    }
  }
}

// Every driver line, from populate's start and finish lines to a step's failure message, goes out
// with the same source, category and severity labels and a newline terminator. Those lines
// therefore differ only in their message text.
void logDriverLine(KQLogMgr* log, const char* message) {
  // A null log returns with nothing done, which is why callers may pass m_logMgr without checking
  // it.
  if (log != nullptr) log->logIt("PopulateAppConf::populate", "Event", "Critical", message, '\n');
}
