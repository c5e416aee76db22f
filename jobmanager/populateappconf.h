#pragma once
#include <cstdio>

#include "jobmanager/JMRecords.h"
#include "jobmanager/TableEntries.h"
#include "runtime/KQExport.h"

class KQLogMgr;

// The job-manager configuration generator. The host constructs it, calls populate once with an
// output directory and destroys it. Population functions return 1 when they wrote all their
// rows and 2 when a row could not be written.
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
  // True when both scripts of the last opening were written whole, footers included, and closed.
  bool scriptsWritten() const { return m_phaseScriptWritten && m_opScriptWritten; }

  // Operation builders. Each writes one operation row for the agent type it is given, then that
  // operation's phase rows; 1 when every row was written, 2 at the first row that could not be
  // (or, for an agent type the builder has no rows for, 2 without writing).
  // File-system backup (builders/FSBackup.cpp)
  int populateFSBkp(KQAppType app);
  int populateWin2KFSBkp(KQAppType app);
  int populateNASBkp(KQAppType app);
  int populateWinFSImageBkpLike(KQAppType app);
  // Restore (builders/Restore.cpp)
  int populateRst(KQAppType app);
  int populateSharepointRst(KQAppType app);
  // Unix file-system and system-recovery backup, snap backup and backup copy

  // Synthetic full, mining backup, system state, full rebuild, recall, open backup and preparation

  // Oracle, SAP, DB2, SQL Server, MySQL, PostgreSQL, Informix and Sybase

  // Exchange, Lotus Notes, Active Directory and SAN volumes; power, job-based and other restores;
  // media prediction and erase

  // Mailbox, document, archiving, cloud-application and virtual-server operations

  // Site replication, snapshot and OSSV volumes, recovery points and discrete data replication

  // Central-server jobs, workflow, content index, SRM and distributed systems


  FILE* m_phaseScript = nullptr;  // JMPhaseTable.script while open
  FILE* m_opScript = nullptr;     // JMOpTable.script while open
  KQLogMgr* m_logMgr = nullptr;   // the host's; may be none
  bool m_phaseScriptWritten = false;  // JMPhaseTable.script closed with every line in it
  bool m_opScriptWritten = false;     // JMOpTable.script closed with every line in it
};
