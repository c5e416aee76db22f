// The archiving agents' backup and mining archiver: mail and document archiving, and file, notes
// and store archiving. Each agent type runs programs of its own in three phases of each operation.
#include <span>
#include <vector>

#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/ArchivingTables.h"
#include "jobmanager/populateappconf.h"

namespace archiving_rows {
namespace {

// The phases of an operation that run the agent type's own programs.
struct ProgramPhases {
  int first;
  int second;
  int last;
};

constexpr OperationTable kEX2KArchivingBkp{kEX2KArchivingBkpOperations, kEX2KArchivingBkpPhases,
                                           kEX2KArchivingBkpRules};
constexpr ProgramPhases kEX2KArchivingBkpAt{3, 4, 9};
constexpr OperationTable kEX2KMiningArchiver{kEX2KMiningArchiverOperations, kEX2KMiningArchiverPhases,
                                             kEX2KMiningArchiverRules};
constexpr ProgramPhases kEX2KMiningArchiverAt{4, 5, 8};
constexpr OperationTable kFSArchivingBkp{kFSArchivingBkpOperations, kFSArchivingBkpPhases, kFSArchivingBkpRules};
constexpr ProgramPhases kFSArchivingBkpAt{4, 7, 12};
constexpr OperationTable kFSMiningArchiver{kFSMiningArchiverOperations, kFSMiningArchiverPhases, {}};
constexpr ProgramPhases kFSMiningArchiverAt{4, 7, 10};

// The programs name the table's agent types in the table's order, and they go to phases of the
// table.
template <typename Programs>
constexpr bool programsFit(const OperationTable& table, std::span<const Programs> programs, ProgramPhases at) {
  if (!rulesFit(table) || programs.size() != table.operations.size()) return false;
  for (std::size_t i = 0; i < programs.size(); ++i)
    if (programs[i].agentType != table.operations[i].agentType) return false;
  return hasPhase(table.phases, at.first) && hasPhase(table.phases, at.second) && hasPhase(table.phases, at.last);
}

// The mail and document archivers start their program phases from 2 for every agent type.
constexpr bool startFrom2(const OperationTable& table, ProgramPhases at) {
  for (const PhaseRow& row : table.phases)
    if ((row.phase == at.first || row.phase == at.second || row.phase == at.last) && row.from != 2) return false;
  for (const AgentRule& rule : table.rules)
    for (const CellEdit& e : rule.edits.items())
      if (e.column == Column::from) return false;
  return true;
}

static_assert(programsFit<MailArchiverPrograms>(kEX2KArchivingBkp, kMailArchiverPrograms, kEX2KArchivingBkpAt));
static_assert(programsFit<MailArchiverPrograms>(kEX2KMiningArchiver, kMailArchiverPrograms, kEX2KMiningArchiverAt));
static_assert(startFrom2(kEX2KArchivingBkp, kEX2KArchivingBkpAt));
static_assert(startFrom2(kEX2KMiningArchiver, kEX2KMiningArchiverAt));
static_assert(programsFit<FSArchiverPrograms>(kFSArchivingBkp, kFSArchivingBkpPrograms, kFSArchivingBkpAt));
static_assert(programsFit<FSArchiverPrograms>(kFSMiningArchiver, kFSMiningArchiverPrograms, kFSMiningArchiverAt));

PhaseRow& rowOf(std::vector<PhaseRow>& rows, int phase) {
  for (PhaseRow& row : rows)
    if (row.phase == phase) return row;
  return rows.front();  // not reached: programsFit
}

// Their start location is the table's, 2 (startFrom2).
void setPrograms(std::vector<PhaseRow>& rows, const MailArchiverPrograms& p, ProgramPhases at) {
  rowOf(rows, at.first).exec = p.createIndex;
  rowOf(rows, at.second).exec = p.archive;
  rowOf(rows, at.last).name = p.lastName;
  rowOf(rows, at.last).exec = p.last;
}

void setPrograms(std::vector<PhaseRow>& rows, const FSArchiverPrograms& p, ProgramPhases at) {
  for (int phase : {at.first, at.second, at.last}) rowOf(rows, phase).from = p.from;
  rowOf(rows, at.first).exec = p.scan;
  rowOf(rows, at.second).exec = p.archive;
  rowOf(rows, at.last).exec = p.stubbing;
}

template <typename Programs>
int writeArchiver(const PopulateAppConf& gen, const OperationTable& table, std::span<const Programs> programs,
                  ProgramPhases at, int agentType) {
  const OperationRow* op = findOperation(table.operations, agentType);
  if (op == nullptr) return 2;
  std::vector<PhaseRow> rows = phasesFor(table, agentType);
  // programsFit: the programs list the operations' agent types row by row.
  setPrograms(rows, programs[static_cast<std::size_t>(op - table.operations.data())], at);
  return writeOperation(gen, *op, rows);
}

}  // namespace
}  // namespace archiving_rows

using namespace archiving_rows;

int PopulateAppConf::populateEX2KArchivingBkp(KQAppType app) {
  return writeArchiver<MailArchiverPrograms>(*this, kEX2KArchivingBkp, kMailArchiverPrograms, kEX2KArchivingBkpAt,
                                             app);
}

int PopulateAppConf::populateEX2KMiningArchiver(KQAppType app) {
  return writeArchiver<MailArchiverPrograms>(*this, kEX2KMiningArchiver, kMailArchiverPrograms,
                                             kEX2KMiningArchiverAt, app);
}

int PopulateAppConf::populateFSArchivingBkp(KQAppType app) {
  return writeArchiver<FSArchiverPrograms>(*this, kFSArchivingBkp, kFSArchivingBkpPrograms, kFSArchivingBkpAt, app);
}

int PopulateAppConf::populateFSMiningArchiver(KQAppType app) {
  return writeArchiver<FSArchiverPrograms>(*this, kFSMiningArchiver, kFSMiningArchiverPrograms, kFSMiningArchiverAt,
                                           app);
}
