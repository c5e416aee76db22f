#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun runTool(const std::string& args, const TempDir& scratch) {
  std::string outFile = (scratch.path() / "stdout").string();
  std::string errFile = (scratch.path() / "stderr").string();
  std::string cmd = std::string(KQ_BINARY_DIR "/tools/jmconfgen ") + args + " >" + outFile + " 2>" + errFile;
  int status = std::system(cmd.c_str());
  return {WEXITSTATUS(status), readFile(outFile), readFile(errFile)};
}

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
  std::filesystem::create_directories(scratch.path() / "locked" / "JMPhaseTable.script");
  struct Case {
    std::string args;
  } cases[] = {
      {""},
      {"a b"},
      {"'" + (scratch.path() / "plain").string() + "'"},
      {"'" + (scratch.path() / "locked").string() + "'"},  // a script path that cannot be created
  };
  for (const Case& c : cases) {
    ToolRun r = runTool(c.args, scratch);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_EQ(lineCount(r.err), 1) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  ToolRun help = runTool("--help", scratch);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: jmconfgen OUTDIR"), std::string::npos);
}
