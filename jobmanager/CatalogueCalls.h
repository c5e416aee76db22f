#pragma once
// How the agent catalogue is kept: every family dispatcher, agent entry and population step is a
// list of calls in the order they run, as data, and one runner runs a list and stops at the first
// call that returns 2. A call names the member it runs and the arguments it passes, so a list
// reads as the calls it makes, in the order their rows are written.
#include <array>
#include <initializer_list>
#include <span>

#include "jobmanager/OperationTable.h"
#include "jobmanager/populateappconf.h"

namespace catalogue {

using P = PopulateAppConf;
using AppBuilder = int (P::*)(KQAppType);
using AppOpBuilder = int (P::*)(KQAppType, KQOpType);
using OpAppBuilder = int (P::*)(KQOpType, KQAppType);
using OpBuilder = int (P::*)(KQOpType);
using Entry = int (P::*)();

inline constexpr int kMaxFlags = 6;

// A dispatcher's flag by position: b1 is its first bool parameter.
struct Flag {
  int position;
};
inline constexpr Flag b1{1}, b2{2}, b3{3}, b4{4}, b5{5}, b6{6};

// The agent types a call is made for, whatever the flags.
struct OnlyFor {
  InlineList<int, 4> agents;
};

// One call of a family dispatcher, for the agent type the dispatcher was given: always, only
// when one of its flags is true, or only for some agent types.
class FamilyCall {
 public:
  constexpr FamilyCall(AppBuilder builder) : builder_(builder) {}  // NOLINT: lists name the builder alone
  constexpr FamilyCall(AppBuilder builder, Flag flag) : builder_(builder), flag_(flag.position) {}
  constexpr FamilyCall(AppBuilder builder, OnlyFor onlyFor) : builder_(builder), onlyFor_(onlyFor.agents) {}
  // A builder that also takes an operation type, called with a fixed one.
  constexpr FamilyCall(AppOpBuilder builder, int operation) : opBuilder_(builder), operation_(operation) {}

  constexpr int flag() const { return flag_; }
  // Whether the call runs for this agent type with these flags (flags[0] is b1).
  bool runsFor(KQAppType app, std::span<const bool> flags) const;
  int run(P& gen, KQAppType app) const;

 private:
  AppBuilder builder_ = nullptr;
  AppOpBuilder opBuilder_ = nullptr;
  int operation_ = 0;
  int flag_ = 0;  // 0: no flag
  InlineList<int, 4> onlyFor_{};
};

// A family dispatcher: the number of its bool parameters and its calls in order.
struct Family {
  int flagCount;
  std::span<const FamilyCall> calls;
};

// Every call's flag is one of the family's parameters.
constexpr bool flagsFit(const Family& family) {
  if (family.flagCount < 0 || family.flagCount > kMaxFlags) return false;
  for (const FamilyCall& call : family.calls)
    if (call.flag() > family.flagCount) return false;
  return true;
}

// The flags of one call of a dispatcher (1 true, 0 false).
class Flags {
 public:
  consteval Flags(std::initializer_list<int> flags) {  // NOLINT: lists spell the flags
    if (flags.size() > kMaxFlags) throw "at most six flags";
    for (int f : flags) {
      if (f != 0 && f != 1) throw "a flag is 0 or 1";
      values_[count_++] = f == 1;
    }
  }
  constexpr Flags() = default;
  constexpr std::size_t count() const { return count_; }
  constexpr std::span<const bool> values() const { return {values_.data(), count_}; }

 private:
  std::array<bool, kMaxFlags> values_{};
  std::size_t count_ = 0;
};

// One call of an agent entry or one population step: an entry, a builder with its literal
// arguments, or a family dispatcher with its agent type and flags.
class Call {
 public:
  constexpr Call(Entry entry) : kind_(Kind::entry), entry_(entry) {}  // NOLINT: lists name the entry alone
  constexpr Call(AppBuilder builder, int app) : kind_(Kind::app), app_(builder), agentType_(app) {}
  constexpr Call(OpBuilder builder, int operation) : kind_(Kind::op), op_(builder), operation_(operation) {}
  constexpr Call(AppOpBuilder builder, int app, int operation)
      : kind_(Kind::appOp), appOp_(builder), agentType_(app), operation_(operation) {}
  // The erase-stubs builder takes the operation type first.
  constexpr Call(OpAppBuilder builder, int operation, int app)
      : kind_(Kind::opApp), opApp_(builder), agentType_(app), operation_(operation) {}
  consteval Call(const Family& family, int app, Flags flags = {})
      : kind_(Kind::family), family_(&family), agentType_(app), flags_(flags) {
    if (flags.count() != static_cast<std::size_t>(family.flagCount)) throw "a dispatcher takes all its flags";
  }

  int run(P& gen) const;

 private:
  enum class Kind { entry, app, op, appOp, opApp, family };
  Kind kind_;
  Entry entry_ = nullptr;
  AppBuilder app_ = nullptr;
  OpBuilder op_ = nullptr;
  AppOpBuilder appOp_ = nullptr;
  OpAppBuilder opApp_ = nullptr;
  const Family* family_ = nullptr;
  int agentType_ = 0;
  int operation_ = 0;
  Flags flags_{};
};

// Runs the calls in order and stops at the first that returns 2: 2 then, else 1.
int runCalls(P& gen, std::span<const Call> calls);

// A dispatcher's body: its calls for app, skipping those whose flag is false or whose agent
// types do not include app; stops at the first call that returns 2.
int runFamily(P& gen, const Family& family, KQAppType app, std::span<const bool> flags);

}  // namespace catalogue
