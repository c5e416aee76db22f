// The family dispatchers: each runs its family's calls for the agent type it is given.
#include <array>

#include "jobmanager/AgentFamilies.h"

using namespace catalogue;

// The six bools go into the array in parameter order, so b1 in kFSLike's rows means the first one.
// runFamily returns 2 as soon as a call it runs returns 2, and the later rows then do not run;
// otherwise it returns 1.
int PopulateAppConf::populateFSLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6) {
  return runFamily(*this, kFSLike, app, std::array{b1, b2, b3, b4, b5, b6});
}
// Only populateOpenBackup, the last row of kUnixFSLike, reads this flag, so false drops just that
// one call.
int PopulateAppConf::populateUnixFSLike(KQAppType app, bool b1) {
  return runFamily(*this, kUnixFSLike, app, std::array{b1});
}
int PopulateAppConf::populateWindowsXPLike(KQAppType app, bool b1) {
  return runFamily(*this, kWindowsXPLike, app, std::array{b1});
}
int PopulateAppConf::populateSANVolLike(KQAppType app, bool b1, bool b2, bool b3) {
  return runFamily(*this, kSANVolLike, app, std::array{b1, b2, b3});
}
// The empty braces give runFamily an empty flag span, which matches kTurboNASBkp's flag count of
// 0. No row of that family reads a flag, so the span is never indexed.
int PopulateAppConf::populateTurboNASBkp(KQAppType app) { return runFamily(*this, kTurboNASBkp, app, {}); }
int PopulateAppConf::populateExchangeMBLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5) {
  return runFamily(*this, kExchangeMBLike, app, std::array{b1, b2, b3, b4, b5});
}
int PopulateAppConf::populateExchangeDBLike(KQAppType app, bool b1) {
  return runFamily(*this, kExchangeDBLike, app, std::array{b1});
}
int PopulateAppConf::populateBrisvelDBLike(KQAppType app) { return runFamily(*this, kBrisvelDBLike, app, {}); }
int PopulateAppConf::populateSharePointLike(KQAppType app, bool b1, bool b2, bool b3, bool b4, bool b5) {
  return runFamily(*this, kSharePointLike, app, std::array{b1, b2, b3, b4, b5});
}
int PopulateAppConf::populateLotusNotesDBLike(KQAppType app) { return runFamily(*this, kLotusNotesDBLike, app, {}); }
int PopulateAppConf::populateDBLike(KQAppType app, bool b1) {
  return runFamily(*this, kDBLike, app, std::array{b1});
}
// Agent types 22 and 80 also get populateOpenBackup whatever b1 is, because that row is gated by
// OnlyFor rather than by a flag.
int PopulateAppConf::populateOracleDBLike(KQAppType app, bool b1) {
  return runFamily(*this, kOracleDBLike, app, std::array{b1});
}
int PopulateAppConf::populateDB2Like(KQAppType app) { return runFamily(*this, kDB2Like, app, {}); }
int PopulateAppConf::populateTessaronLike(KQAppType app, bool b1, bool b2, bool b3, bool b4) {
  return runFamily(*this, kTessaronLike, app, std::array{b1, b2, b3, b4});
}
int PopulateAppConf::populateExchangeArchivingLike(KQAppType app) { return runFamily(*this, kExchangeArchivingLike, app, {}); }
int PopulateAppConf::populateFSTessaronLike(KQAppType app) { return runFamily(*this, kFSTessaronLike, app, {}); }
int PopulateAppConf::populateReplicationLike(KQAppType app) { return runFamily(*this, kReplicationLike, app, {}); }
