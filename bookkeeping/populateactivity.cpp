// The job-action rows seeded for each kind of node, by agent type and operation type, and the
// process-wide cache of the central server's default application and instance.
#include "bookkeeping/populateactivity.h"

#include <atomic>
#include <cstdio>
#include <iterator>

#include "Db/Tbl/APP_Application.h"
#include "platform/KQPlatformInfo.h"
#include "runtime/KqCriticalSection.h"

namespace {

// The job manager's numbers (agent types, operation types) are its contract with this table.
constexpr int kCentralServerAppType = 1000;
constexpr int kOnlineContentIndexAppType = 93;
// The central server is client 1 and media agent 1 of its own cell.
constexpr int kCentralServerClientId = 1;
constexpr int kCentralServerMediaAgentId = 1;
// Every row this class writes carries this action.
constexpr int kSeededAction = 2;

// The central server's own rows (agent type 0), in the order they are seeded.
constexpr int kServerOpTypes[] = {1, 4, 5, 57, 10, 13, 28, 31, 32, 53};
// The agent types the central server serves, in the order they are seeded.
constexpr int kServerAgentTypes[] = {1,  9,  8,  12, 10, 11, 4,  16, 13, 7,  6,  15, 14, 19, 20, 17,
                                     18, 21, 2,  22, 23, 25, 27, 31, 29, 24, 32, 33, 34, 35, 38, 36,
                                     3,  40, 41, 44, 46, 42, 43, 45, 48, 47, 50, 52, 51, 37, 62, 54,
                                     53, 55, 56, 59, 60, 57, 58, 61, 79, 63, 64, 65, 66, 67, 68, 69,
                                     70, 71, 73, 75, 76, 5,  74, 72, 77, 78, 82, 93, 128, 126};
static_assert(std::size(kServerAgentTypes) == 78);

// Operation types of one agent type's rows.
constexpr int kCentralServerJobOpTypes[] = {10, 13, 28, 31, 32, 53};
constexpr int kOnlineContentIndexOpTypes[] = {57};
constexpr int kBackupRestoreOpTypes[] = {4, 5};
// A client's own rows (agent type 0) and a media agent's.
constexpr int kClientOpTypes[] = {4, 5, 57};
constexpr int kMediaAgentOpTypes[] = {8};

// Agent type 1000 has its own operations only as one of the central server's agent types.
std::span<const int> agentTypeOpTypes(int appType, bool ofCentralServer) {
  if (ofCentralServer && appType == kCentralServerAppType) return kCentralServerJobOpTypes;
  if (appType == kOnlineContentIndexAppType) return kOnlineContentIndexOpTypes;
  return kBackupRestoreOpTypes;
}

constexpr char kClientAppTypeMediaAgentCondition[] = "clientId = %d AND appType = %d AND mediaAgentID = %d";
constexpr char kClientMediaAgentCondition[] = "clientId = %d AND mediaAgentID = %d";

constexpr int kJobActionDeleteFailedEvent = 0x13000098;

bool insertSucceeded(int result) { return result == 0 || result == 101 || result == 102 || result == 1016; }
bool deleteSucceeded(int result) { return result == 0 || result == 100; }

void logDatabaseError(KQDqvEvMgr* log, const char* function, const char* errorText) {
  if (log == nullptr) return;
  char text[1024];
  snprintf(text, sizeof text, "Database Error; JMJobAction Table; Error = %s", errorText);
  log->logIt(function, "Event", "Critical", text, '\n');
}

class SectionHold {
 public:
  explicit SectionHold(KqCriticalSection& section) : section_(section) { section_.enter(true); }
  ~SectionHold() { section_.leave(); }
  SectionHold(const SectionHold&) = delete;
  SectionHold& operator=(const SectionHold&) = delete;

 private:
  KqCriticalSection& section_;
};

// One column of the central server's own application row, cached for the process. A value
// found is final; until one is found every caller asks the database again, one at a time, in a
// short transaction of its own.
int cachedDefault(std::atomic<int>& cache, KqCriticalSection& section, int APP_Application_t::*column,
                  bool firstRowOnly) {
  if (int value = cache.load(); value != 0) return value;
  SectionHold hold(section);
  if (cache.load() == 0) {
    DBtran tran(false);
    APP_Application application(&tran);
    APP_Application_t* row = application.getDataPtr();
    tran.setIsolationType(4);
    application.setWhere("appTypeId = %d", kCentralServerAppType);
    if (firstRowOnly) application.setTop(1);
    if (tran.startTran() == 0) {
      if (getOneRow(&application, false, -1, 0) == 0) cache.store(row->*column);
      tran.commitTran(false);
    }
  }
  return cache.load();
}

int getDefaultAppId() {
  static KqCriticalSection getAppIdCS;
  static std::atomic<int> defaultAppId{0};
  return cachedDefault(defaultAppId, getAppIdCS, &APP_Application_t::id, false);
}

int getDefaultInstanceId() {
  static KqCriticalSection getInstanceIdCS;
  static std::atomic<int> defaultInstanceId{0};
  return cachedDefault(defaultInstanceId, getInstanceIdCS, &APP_Application_t::instance, true);
}

// The managed domain's id as the platform gives it; 0 when it cannot tell.
int platformDidizediId() {
  KQPI_TrovServer server;
  server.setFocus(KQPI_Focus::getFocus());
  return server.getDidiZediId();
}

}  // namespace

PopulateActivity::PopulateActivity(DBtran* tran) : jobActionTable_(new JMJobAction(tran)) {}

PopulateActivity::~PopulateActivity() { delete jobActionTable_; }

void PopulateActivity::setupJobActionData(int clientId, int mediaAgentID, int appType, int opType, int action,
                                          int appId, int instanceID) {
  jobActionRow_ = JMJobAction_t();
  jobActionRow_.clientId = clientId;
  jobActionRow_.mediaAgentID = mediaAgentID;
  jobActionRow_.appType = appType;
  jobActionRow_.opType = opType;
  jobActionRow_.action = action;
  jobActionRow_.appId = appId != 0 ? appId : getDefaultAppId();
  jobActionRow_.instanceID = instanceID != 0 ? instanceID : getDefaultInstanceId();
}

bool PopulateActivity::insertJobActionData(const char* function, KQDqvEvMgr* log) {
  jobActionTable_->setValues(&jobActionRow_);
  int result = jobActionTable_->rowInsert(true);
  if (insertSucceeded(result)) return true;
  logDatabaseError(log, function, jobActionTable_->getErrorStr(result));
  return false;
}

bool PopulateActivity::insertJobActionData(EvEvent* event) {
  jobActionTable_->setValues(&jobActionRow_);
  int result = jobActionTable_->rowInsert(true);
  if (insertSucceeded(result)) return true;
  if (event != nullptr) event->debug("JMJobAction Table: %s\n", jobActionTable_->getErrorStr(result));
  return false;
}

bool PopulateActivity::deleteJobActionData(const char* function, KQDqvEvMgr* log) {
  int result = jobActionTable_->rowDelete();
  if (deleteSucceeded(result)) return true;
  logDatabaseError(log, function, jobActionTable_->getErrorStr(result));
  return false;
}

bool PopulateActivity::deleteJobActionData(EvEvent* event) {
  int result = jobActionTable_->rowDelete();
  if (deleteSucceeded(result)) return true;
  if (event != nullptr) {
    *event << "JMJobAction" << jobActionTable_->getErrorStr(result);
    event->MajorEvent(kJobActionDeleteFailedEvent, 0, 0);
  }
  return false;
}

template <class Insert>
bool PopulateActivity::insertRows(int clientId, int mediaAgentId, int appType, std::span<const int> opTypes,
                                  Insert insert) {
  for (int opType : opTypes) {
    setupJobActionData(clientId, mediaAgentId, appType, opType, kSeededAction, 0, 0);
    if (!insert()) return false;
  }
  return true;
}

bool PopulateActivity::populateServer() {
  KQDqvEvMgr log;
  log.setEventInfo(nullptr, "populateServer.txt");
  bool inserted = insertRows(kCentralServerClientId, kCentralServerMediaAgentId, 0, kServerOpTypes, [&] {
    return insertJobActionData("PopulateActivity:populateServer", &log);
  });
  if (!inserted) return false;
  // Each agent type reports its own failure; the others are seeded regardless.
  for (int appType : kServerAgentTypes) populateSvrApptype(&log, appType);
  return true;
}

bool PopulateActivity::populateSvrApptype(KQDqvEvMgr* log, int appType) {
  return insertRows(kCentralServerClientId, kCentralServerMediaAgentId, appType, agentTypeOpTypes(appType, true),
                    [&] { return insertJobActionData("PopulateActivity:populateSvrApptype", log); });
}

bool PopulateActivity::cleanServer(KQDqvEvMgr* log) {
  jobActionTable_->setWhere(kClientAppTypeMediaAgentCondition, kCentralServerClientId, 0, kCentralServerMediaAgentId);
  return deleteJobActionData("PopulateActivity:cleanServer", log);
}

bool PopulateActivity::cleanSvrApptype(KQDqvEvMgr* log, int appType) {
  jobActionTable_->setWhere(kClientAppTypeMediaAgentCondition, kCentralServerClientId, appType,
                            kCentralServerMediaAgentId);
  return deleteJobActionData("PopulateActivity:cleanSvrApptype", log);
}

bool PopulateActivity::populateClient(EvEvent* event, int clientId) {
  return insertRows(clientId, kCentralServerMediaAgentId, 0, kClientOpTypes,
                    [&] { return insertJobActionData(event); });
}

bool PopulateActivity::cleanClient(EvEvent* event, int clientId) {
  jobActionTable_->setWhere(kClientMediaAgentCondition, clientId, kCentralServerMediaAgentId);
  return deleteJobActionData(event);
}

bool PopulateActivity::populateClientApptype(EvEvent* event, int clientId, int appType) {
  return insertRows(clientId, kCentralServerMediaAgentId, appType, agentTypeOpTypes(appType, false),
                    [&] { return insertJobActionData(event); });
}

bool PopulateActivity::cleanClientApptype(EvEvent* event, int clientId, int appType) {
  jobActionTable_->setWhere(kClientAppTypeMediaAgentCondition, clientId, appType, kCentralServerMediaAgentId);
  return deleteJobActionData(event);
}

bool PopulateActivity::populateMediaAgent(EvEvent* event, int mediaAgentId) {
  return insertRows(kCentralServerClientId, mediaAgentId, 0, kMediaAgentOpTypes,
                    [&] { return insertJobActionData(event); });
}

bool PopulateActivity::cleanMediaAgent(EvEvent* event, int mediaAgentId) {
  jobActionTable_->setWhere(kClientAppTypeMediaAgentCondition, kCentralServerClientId, 0, mediaAgentId);
  return deleteJobActionData(event);
}

int PopulateActivity::getDidizediID(KQDqvEvMgr* log) {
  if (int id = platformDidizediId(); id != 0) return id;
  if (log != nullptr) {
    log->logIt("PopulateActivity:getDidizediID", "Event", "Critical", "Could not get the Didizedi ID from the registry",
               '\n');
  }
  return -1;
}

int PopulateActivity::getDidizediID(EvEvent*) {
  if (int id = platformDidizediId(); id != 0) return id;
  return -1;
}
