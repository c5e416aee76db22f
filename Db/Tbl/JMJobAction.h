#pragma once
// The job manager's job actions: one row per client, media agent, agent type and operation
// type, with an action number, the application and instance it belongs to and a reason.
#include "Db/KQBinding.h"

struct KQ_EXPORT JMJobAction_t {
  int clientId = 0;
  int mediaAgentID = 0;
  int appType = 0;
  int opType = 0;
  int action = 0;
  int appId = 0;
  int clientGroupId = 0;
  int enableTimeZone = 0;
  long long enableTime = 0;
  long long UNCenableTime = 0;
  int instanceID = 0;
  char reason[2049] = {};

  JMJobAction_t() = default;
  // Copies at most 2048 characters of the reason; the target stays terminated.
  JMJobAction_t& operator=(const JMJobAction_t& other);
};

class JMJobAction_t2;

struct KQ_EXPORT JMJobAction_binding {
  using Row = JMJobAction_t;
  using Meta = JMJobAction_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"clientId", "APP_Client", "id"},
                                                 {"appType", "APP_uVaType", "type"},
                                                 {"appId", "APP_Application", "id"},
                                                 {"instanceID", "APP_InstanceName", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "JMJobAction",
      .sqlName = "JMJobAction",
      .definition = "i|i|i|i|i|i|i|i|x|x|i|s2049|",
      .columns = "clientId, mediaAgentID, appType, opType, action, appId, clientGroupId, enableTimeZone, "
                 "enableTime, UNCenableTime, instanceID, reason",
      .foreignKeys = foreignKeys,
      .version = "1.16.276.7",
      .header = "Db/Tbl/JMJobAction.h",
      .line = 568,
  };
};

class KQ_EXPORT JMJobAction_t2 : public KQRowMeta<JMJobAction_binding> {};

class KQ_EXPORT JMJobAction : public KQBinding<JMJobAction_binding> {
 public:
  explicit JMJobAction(DBtran* tran) : KQBinding(tran) {}
  // The given row becomes the wrapper's row, for the insert that follows.
  void setValues(JMJobAction_t* row);
};
