// One generator object used for more than one opening of the scripts, as a host may use it. Each
// use runs in a child process that exits normally, so that anything the C library still holds
// for the scripts is flushed at exit, and is judged on the files it leaves and on the
// descriptors it leaves open.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "jobmanager/populateappconf.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

int openDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// What a child's use of one generator object reports in its exit status.
constexpr int kWritten = 1;         // scriptsWritten() after the last call
constexpr int kDescriptorLeft = 2;  // more descriptors open after the object is gone than before

using Use = std::function<void(PopulateAppConf&)>;

std::optional<int> useInChild(const Use& use) {
  return runInChild([&] {
    const int before = openDescriptors();
    int status = 0;
    {
      PopulateAppConf gen;
      use(gen);
      if (gen.scriptsWritten()) status |= kWritten;
    }
    if (openDescriptors() != before) status |= kDescriptorLeft;
    std::exit(status);  // not _exit: the C library flushes and closes every stream it still has
    return status;
  });
}

struct Scripts {
  std::optional<std::string> phase, op;  // none: the file does not exist
  bool operator==(const Scripts&) const = default;
};

std::optional<std::string> readIfThere(const fs::path& file) {
  if (!fs::is_regular_file(file)) return std::nullopt;
  return readFile(file);
}

Scripts scriptsIn(const std::string& dir) {
  return {readIfThere(dir + "JMPhaseTable.script"), readIfThere(dir + "JMOpTable.script")};
}

// The size and the first bytes, unprintable ones as "\xNN": a stream flushed from a freed
// buffer writes heap bytes.
std::string describe(const std::optional<std::string>& text) {
  if (!text) return "no file";
  std::string start;
  for (unsigned char c : text->substr(0, 32)) {
    char escaped[5];
    snprintf(escaped, sizeof escaped, "\\x%02x", c);
    start += std::isprint(c) ? std::string(1, static_cast<char>(c)) : escaped;
  }
  return std::to_string(text->size()) + " bytes starting \"" + start + "\"";
}

::testing::AssertionResult sameScripts(const std::string& dir, const Scripts& expected) {
  const Scripts actual = scriptsIn(dir);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << dir << ": phase script " << describe(actual.phase) << " where a single run writes "
                                       << describe(expected.phase) << "; operation script " << describe(actual.op)
                                       << " where a single run writes " << describe(expected.op);
}

// A directory whose operation script cannot be created: its phase script is created, then the
// opening fails.
std::string makeBadDir(const TempDir& base, const std::string& name) {
  fs::create_directories(base.path() / name / "JMOpTable.script");
  return base.withSlash() + name + "/";
}

}  // namespace

TEST(GeneratorReuse, EveryOpeningFinishesTheScriptsBeforeItAndReportsOnlyItself) {
  TempDir base;
  // What one use of a fresh object leaves: a whole run, and a run whose operation script could
  // not be created (its phase script finished by the destructor).
  const std::string goodRef = base.withSlash() + "goodRef/";
  fs::create_directory(goodRef);
  const std::string badRef = makeBadDir(base, "badRef");
  ASSERT_EQ(useInChild([&](PopulateAppConf& gen) { gen.populate(goodRef.c_str(), nullptr); }), kWritten);
  ASSERT_EQ(useInChild([&](PopulateAppConf& gen) { gen.populate(badRef.c_str(), nullptr); }), 0);
  const Scripts whole = scriptsIn(goodRef);
  const Scripts failedOpening = scriptsIn(badRef);
  ASSERT_TRUE(whole.phase && whole.op);
  ASSERT_TRUE(failedOpening.phase && !failedOpening.op);

  struct Case {
    const char* name;
    std::function<void(PopulateAppConf&, const std::string& good, const std::string& other, const std::string& bad)>
        use;
    bool written;
    bool otherWhole;  // the second good directory ends with a whole run's scripts
    bool badUsed;     // the case tried the directory whose scripts cannot be opened
  } cases[] = {
      {"openScriptFile then populate into the same directory",
       [](auto& gen, auto& good, auto&, auto&) {
         gen.openScriptFile(good.c_str());
         gen.populate(good.c_str(), nullptr);
       },
       true, false, false},
      {"two good runs",
       [](auto& gen, auto& good, auto& other, auto&) {
         gen.populate(good.c_str(), nullptr);
         gen.populate(other.c_str(), nullptr);
       },
       true, true, false},
      {"a run that cannot open its scripts, then a good run",
       [](auto& gen, auto& good, auto&, auto& bad) {
         gen.populate(bad.c_str(), nullptr);
         gen.populate(good.c_str(), nullptr);
       },
       true, false, true},
      {"a good run, then a run into an empty directory text",
       [](auto& gen, auto& good, auto&, auto&) {
         gen.populate(good.c_str(), nullptr);
         gen.populate("", nullptr);
       },
       false, false, false},
      {"a good run, then a run without a directory",
       [](auto& gen, auto& good, auto&, auto&) {
         gen.populate(good.c_str(), nullptr);
         gen.populate(nullptr, nullptr);
       },
       false, false, false},
      {"a good run, then a run that cannot open its scripts",
       [](auto& gen, auto& good, auto&, auto& bad) {
         gen.populate(good.c_str(), nullptr);
         gen.populate(bad.c_str(), nullptr);
       },
       false, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = "case" + std::to_string(++n);
    const std::string good = base.withSlash() + dir + "good/";
    const std::string other = base.withSlash() + dir + "other/";
    fs::create_directory(good);
    fs::create_directory(other);
    const std::string bad = makeBadDir(base, dir + "bad");

    std::optional<int> status = useInChild([&](PopulateAppConf& gen) { c.use(gen, good, other, bad); });
    ASSERT_TRUE(status.has_value()) << "the child did not exit by itself";
    EXPECT_EQ((*status & kWritten) != 0, c.written) << "scriptsWritten() after the last call";
    EXPECT_EQ(*status & kDescriptorLeft, 0) << "a descriptor was left open";

    EXPECT_TRUE(sameScripts(good, whole));
    EXPECT_TRUE(sameScripts(other, c.otherWhole ? whole : Scripts{}));
    EXPECT_TRUE(sameScripts(bad, c.badUsed ? failedOpening : Scripts{}));
  }
}
