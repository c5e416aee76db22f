#pragma once
// The releases: an id with a release text and a build number. The clients' releaseId refers to
// this table.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimAllVedrumRel_t {
  int id = 0;
  char release[129] = {};
  int buildNum = 0;

  SimAllVedrumRel_t() = default;
  SimAllVedrumRel_t(const SimAllVedrumRel_t&) = default;
  // Member by member; the release with the bounded copy, so the target stays terminated.
  SimAllVedrumRel_t& operator=(const SimAllVedrumRel_t& other);
};

class SimAllVedrumRel_t2;

struct KQ_EXPORT SimAllVedrumRel_binding {
  using Row = SimAllVedrumRel_t;
  using Meta = SimAllVedrumRel_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "SimAllVedrumRel",
      .sqlName = "simAllVedrumRel",
      .definition = "i|s129|i|",
      .columns = "id, release, buildNum",
      .primaryKey = "id",
      .orderBy = "id",
      .version = "1.17.58.4",
      .header = "Db/TblCommon/simAllVedrumRel",
      .line = 450,
  };
};

class KQ_EXPORT SimAllVedrumRel_t2 : public KQRowMeta<SimAllVedrumRel_binding> {};

class KQ_EXPORT SimAllVedrumRel : public KQBinding<SimAllVedrumRel_binding> {
 public:
  // The host chooses DBtable's second argument.
  SimAllVedrumRel(int flag, DBtran* tran) : KQBinding(tran, flag) {}
};
