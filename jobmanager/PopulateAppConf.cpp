// A whole generator run: opening the scripts, running the population steps, closing the scripts,
// and the run's own log lines (its start and end, and scripts not opened or not written whole).
#include <string>

#include "jobmanager/PopulationSteps.h"
#include "jobmanager/ScriptFormat.h"
#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"

namespace {

// One line naming the scripts that a failed write or close left incomplete.
void logUnwrittenScripts(KQLogMgr* log, bool phaseWritten, bool opWritten) {
  if (phaseWritten && opWritten) return;
  std::string message = "Failed to write Script file ";
  if (!phaseWritten) message += kJMPhaseScriptName;
  if (!phaseWritten && !opWritten) message += " and ";
  if (!opWritten) message += kJMOpScriptName;
  logDriverLine(log, (message + ".").c_str());
}

}  // namespace

PopulateAppConf::PopulateAppConf() = default;

PopulateAppConf::~PopulateAppConf() { closeScriptFile(); }

void PopulateAppConf::populate(const char* dir, KQLogMgr* log) {
  m_logMgr = log;
  logDriverLine(m_logMgr, "*****************PopulateAppConf::populate() started************");

  if (!openScriptFile(dir)) {
    logDriverLine(m_logMgr, "Failed to open Script file.");
    return;
  }

  n_hjID = 0;
  // The row counters restart with each run too, so that every script a process writes opens
  // with its INSERT header.
  OpTableEntry::opEntryCounter = 0;
  PhaseTableEntry::phaseEntryCounter = 0;

  runPopulationSteps(*this, populationSteps());

  closeScriptFile();
  logUnwrittenScripts(m_logMgr, m_phaseScriptWritten, m_opScriptWritten);
  logDriverLine(m_logMgr, "*****************PopulateAppConf::populate() finished************");
}
