#pragma once
// Bookkeeping of the job manager's job actions for the central server, its clients and its
// media agents.
#include <span>

#include "Db/Tbl/JMJobAction.h"
#include "platform/DBtran.h"
#include "platform/EvEvent.h"
#include "runtime/KQDqvEvMgr.h"
#include "runtime/KQExport.h"

// Seeds and removes the job manager's job-action rows inside a transaction the host owns: the
// host builds the object on its DBtran, calls operations, destroys the object and commits or
// rolls back itself. Every row written has action 2 and the default application id and instance
// (those of the central server's own APP_Application row, agent type 1000), looked up once per
// process and cached.
//
// The central-server operations report a failure as one line on the given log manager; the
// client and media-agent operations report on the given event. A null log manager or event
// only skips the report. Operations that insert several rows stop at the first that fails.
class KQ_EXPORT PopulateActivity {
 public:
  explicit PopulateActivity(DBtran* tran);
  ~PopulateActivity();
  PopulateActivity(const PopulateActivity&) = delete;
  PopulateActivity& operator=(const PopulateActivity&) = delete;

  // The central server's own rows, then those of its 78 agent types; a failing agent type
  // costs its own log line and does not stop the others. Logs to "populateServer.txt".
  bool populateServer();
  bool populateSvrApptype(KQDqvEvMgr* log, int appType);
  bool cleanServer(KQDqvEvMgr* log);
  bool cleanSvrApptype(KQDqvEvMgr* log, int appType);

  bool populateClient(EvEvent* event, int clientId);
  bool cleanClient(EvEvent* event, int clientId);
  bool populateClientApptype(EvEvent* event, int clientId, int appType);
  bool cleanClientApptype(EvEvent* event, int clientId, int appType);
  bool populateMediaAgent(EvEvent* event, int mediaAgentId);
  bool cleanMediaAgent(EvEvent* event, int mediaAgentId);

  // The managed domain's id, or -1 when the platform cannot tell.
  int getDidizediID(KQDqvEvMgr* log);
  int getDidizediID(EvEvent* event);

  // Inserts the prepared row; 0, 101, 102 and 1016 are success.
  bool insertJobActionData(const char* function, KQDqvEvMgr* log);
  bool insertJobActionData(EvEvent* event);
  // Deletes the rows under the condition set on the table before; 0 and 100 are success.
  bool deleteJobActionData(const char* function, KQDqvEvMgr* log);
  bool deleteJobActionData(EvEvent* event);

  // Prepares the row for the next insert; an appId or instanceID of 0 takes the cached default.
  void setupJobActionData(int clientId, int mediaAgentID, int appType, int opType, int action, int appId,
                          int instanceID);

 private:
  // Prepares and inserts one row per operation type, stopping at the first that fails.
  template <class Insert>
  bool insertRows(int clientId, int mediaAgentId, int appType, std::span<const int> opTypes, Insert insert);

  JMJobAction* jobActionTable_;
  JMJobAction_t jobActionRow_;
};
