// Running the agent catalogue: one call, a list of calls, and a family dispatcher's calls for
// one agent type, each list stopping at the first call that returns 2.
#include "jobmanager/CatalogueCalls.h"

namespace catalogue {

bool FamilyCall::runsFor(KQAppType app, std::span<const bool> flags) const {
  if (flag_ != 0 && !flags[flag_ - 1]) return false;
  return onlyFor_.items().empty() || contains(onlyFor_.items(), app);
}

int FamilyCall::run(P& gen, KQAppType app) const {
  if (opBuilder_ != nullptr) return (gen.*opBuilder_)(app, static_cast<KQOpType>(operation_));
  return (gen.*builder_)(app);
}

int Call::run(P& gen) const {
  const auto app = static_cast<KQAppType>(agentType_);
  const auto op = static_cast<KQOpType>(operation_);
  switch (kind_) {
    case Kind::entry: return (gen.*entry_)();
    case Kind::app: return (gen.*app_)(app);
    case Kind::op: return (gen.*op_)(op);
    case Kind::appOp: return (gen.*appOp_)(app, op);
    case Kind::opApp: return (gen.*opApp_)(op, app);
    case Kind::family: return runFamily(gen, *family_, app, flags_.values());
  }
  return 2;
}

int runCalls(P& gen, std::span<const Call> calls) {
  for (const Call& call : calls)
    if (call.run(gen) == 2) return 2;
  return 1;
}

int runFamily(P& gen, const Family& family, KQAppType app, std::span<const bool> flags) {
  for (const FamilyCall& call : family.calls)
    if (call.runsFor(app, flags) && call.run(gen, app) == 2) return 2;
  return 1;
}

}  // namespace catalogue
