/*
 * Runs the built jmconfgen binary as a child process and checks its exit status, stdout, stderr
 * and the files it leaves behind. runTool builds a shell command that redirects both streams into
 * files in the scratch directory, then reads them back. The tests cover a normal run, rejected
 * arguments, a full disk made with a tiny tmpfs, and an output directory whose script paths are
 * too long. The full-disk test is skipped when the mount is not permitted.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/SetAsideFile.h"
#include "support/TempDir.h"

namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Arguments are pasted into the shell command as given, so callers wrap paths in single quotes;
// WEXITSTATUS takes the exit code out of the wait status that std::system returns.
ToolRun runTool(const std::string& args, const TempDir& scratch) {
  std::string outFile = (scratch.path() / "stdout").string();
  std::string errFile = (scratch.path() / "stderr").string();
  std::string cmd = std::string(KQ_BINARY_DIR "/tools/jmconfgen ") + args + " >" + outFile + " 2>" + errFile;
  int status = std::system(cmd.c_str());
  return {WEXITSTATUS(status), readFile(outFile), readFile(errFile)};
}

// Counts newline characters, so a message without a trailing newline counts as zero lines.
int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(Jmconfgen, WritesBothScriptsAddingTheMissingSeparator) {
  TempDir scratch;
  std::string out = (scratch.path() / "new" / "dir").string();  // created when missing, no trailing "/"
  ToolRun r = runTool("'" + out + "'", scratch);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(out + "/JMOpTable.script"));
  EXPECT_TRUE(std::filesystem::exists(out + "/JMPhaseTable.script"));
  EXPECT_NE(r.out.find(out + "/JMOpTable.script\n"), std::string::npos);
  EXPECT_NE(r.out.find(out + "/JMPhaseTable.script\n"), std::string::npos);
  EXPECT_NE(r.out.find("log: "), std::string::npos);
}

TEST(Jmconfgen, RefusesBadArgumentsWithOneLineOnStderr) {
  TempDir scratch;
  std::ofstream(scratch.path() / "plain") << "x";
  // A directory with the phase script's name makes creating that script fail while the output
  // directory itself already exists.
  std::filesystem::create_directories(scratch.path() / "locked" / "JMPhaseTable.script");
  struct Case {
    std::string args;
  } cases[] = {
      {""},
      {"a b"},
      {"'" + (scratch.path() / "plain").string() + "'"},
      {"'" + (scratch.path() / "locked").string() + "'"},  // a script path that cannot be created
  };
  // Each rejected case must exit nonzero, print exactly one line on stderr and leave stdout empty.
  for (const Case& c : cases) {
    ToolRun r = runTool(c.args, scratch);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_EQ(lineCount(r.err), 1) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  // --help succeeds without needing an output directory and prints the usage on stdout.
  ToolRun help = runTool("--help", scratch);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: jmconfgen OUTDIR"), std::string::npos);
}

namespace {

// This is the log file that the full-disk test searches for the generator's critical write-failure
// event.
const std::filesystem::path kToolLog = "/tmp/DOVedareZizizAzeziRovuri.log";

// The lines of the tool's log that say a script was not written.
std::vector<std::string> writeFailures() {
  std::vector<std::string> found;
  for (const std::string& line : readLines(kToolLog))
    if (line.find(" PopulateAppConf::populate Event Critical Failed to write Script file ") != std::string::npos)
      found.push_back(line);
  return found;
}

// A 4 KiB tmpfs: room for less than both scripts.
class TinyDisk {
 public:
  // mount needs privileges; when it fails, the errno text is kept for the skip message, and the
  // "size=4k" option caps the tmpfs.
  explicit TinyDisk(const std::filesystem::path& at) : at_(at) {
    std::filesystem::create_directory(at_);
    mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=4k") == 0;
    error_ = mounted_ ? "" : std::strerror(errno);
  }
  ~TinyDisk() {
    // A detached unmount runs even if something still uses the mount. Because disk is declared
    // after scratch, it is destroyed first, before the temporary directory goes.
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
  std::string error_;
};

}  // namespace

TEST(Jmconfgen, AFullDiskIsAFailureOnStderrAndInTheLog) {
  TempDir scratch;
  TinyDisk disk(scratch.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a 4 KiB tmpfs here (needs root): " << disk.error();
  SetAsideFile log(kToolLog);

  ToolRun r = runTool("'" + (scratch.path() / "disk").string() + "'", scratch);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(lineCount(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("cannot write the scripts"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "") << "no path is given as written";
  // Exactly one matching failure line must appear in the log for this run.
  EXPECT_EQ(writeFailures().size(), 1u) << readFile(kToolLog);
}

TEST(Jmconfgen, ADirectoryTooLongForTheScriptPathsWritesNoCutName) {
  TempDir scratch;
  // A script path cut at 2047 characters would end in "JMPhaseTabl" or "JMOpTable.s".
  std::string dir = makeDirectoryOfLength(scratch.path(), 2036);
  // A file already sitting at one of the cut names must come through unchanged, which shows the
  // tool neither truncated the path nor wrote there.
  std::ofstream(dir + "JMOpTable.s") << "someone else's\n";

  ToolRun r = runTool("'" + dir + "'", scratch);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(lineCount(r.err), 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readFile(dir + "JMOpTable.s"), "someone else's\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "JMPhaseTabl"));
}
