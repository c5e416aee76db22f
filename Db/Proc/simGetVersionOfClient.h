/*
 * Binds the procedure simGetVersionOfClient to a row holding a release text and a build id text,
 * each in 33 bytes, and an integer release id. The wrapper passes the client id as a value or as a
 * bound KQDBInt.
 */
#pragma once
// The release text, build id and release id of one client.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimGetVersionOfClient_t {
  // Matches the s33 code of the definition, and a new row starts with the array all NULs.
  char o_release[33] = {};
  char o_buildId[33] = {};
  int o_releaseID = 0;
};

class SimGetVersionOfClient_t2;

struct KQ_EXPORT SimGetVersionOfClient_binding {
  using Row = SimGetVersionOfClient_t;
  using Meta = SimGetVersionOfClient_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "SimGetVersionOfClient",
      .sqlName = "simGetVersionOfClient",
      .definition = "s33|s33|i|",
      .columns = "o_release, o_buildId, o_releaseID",
      .version = "00010001021000030000",
      .header = "Db/Proc/simGetVersionOfClient",
      .line = 391,
  };
};

class KQ_EXPORT SimGetVersionOfClient_t2 : public KQRowMeta<SimGetVersionOfClient_binding> {};

class KQ_EXPORT SimGetVersionOfClient : public KQBinding<SimGetVersionOfClient_binding> {
 public:
  explicit SimGetVersionOfClient(DBtran* tran) : KQBinding(tran) {}
  // The client's id.
  void setValues(int clientId) { setProcedureInputs(clientId); }
  void setKQDBValues(KQDBInt* clientId) { bindProcedureInputs(clientId); }
};
