#pragma once
// Patch installations per client: when and what kind of operation, the highest service pack,
// the additional and missing patches and the minor version.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQ_EXPORT PatchInstallHistory_t {
  int id = 0;
  int ClientId = 0;
  int simPackageID = 0;
  DB_DATETIME OpTime;
  char OpType[26] = {};
  int HighestSP = 0;
  char* AdditionalPatches = nullptr;  // owned, allocated with new[]
  char* MissingPatches = nullptr;     // owned, allocated with new[]
  int SpMinorVersion = 0;
  char* DummyStr = nullptr;  // owned, allocated with new[]
  int DummyInt = 0;

  PatchInstallHistory_t() = default;
  PatchInstallHistory_t(const PatchInstallHistory_t&) = delete;
  PatchInstallHistory_t& operator=(const PatchInstallHistory_t&) = delete;
  ~PatchInstallHistory_t() {
    kqFreeRowText(AdditionalPatches);
    kqFreeRowText(MissingPatches);
    kqFreeRowText(DummyStr);
  }
};

class PatchInstallHistory_t2;

struct KQ_EXPORT PatchInstallHistory_binding {
  using Row = PatchInstallHistory_t;
  using Meta = PatchInstallHistory_t2;
  // No primary key, although id is the serial and identity column.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "PatchInstallHistory",
      .sqlName = "PatchInstallHistory",
      .definition = "i|i|i|t|s26|i|s|s|i|s|i|",
      .columns = "id, ClientId, simPackageID, OpTime, OpType, HighestSP, AdditionalPatches, MissingPatches, "
                 "SpMinorVersion, DummyStr, DummyInt",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .version = "1.1.132.5",
      .header = "Db/Tbl/PatchInstallHistory",
      .line = 620,
  };
};

class KQ_EXPORT PatchInstallHistory_t2 : public KQRowMeta<PatchInstallHistory_binding> {};

class KQ_EXPORT PatchInstallHistory : public KQBinding<PatchInstallHistory_binding> {
 public:
  explicit PatchInstallHistory(DBtran* tran) : KQBinding(tran) {}
};
