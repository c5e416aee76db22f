// Command-line host of the configuration generator: writes JMOpTable.script and
// JMPhaseTable.script into the directory it is given.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "jobmanager/ScriptFormat.h"
#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"

namespace fs = std::filesystem;

namespace {

void printUsage() {
  printf(
      "usage: jmconfgen OUTDIR\n"
      "Writes %s and %s into OUTDIR (created when missing)\n"
      "and logs to %s/%s.\n",
      kJMOpScriptName, kJMPhaseScriptName, KQLogMgr::kDefaultDirectory, KQLogMgr::kDefaultFileName);
}

// Every error exits through here: one line on stderr prefixed "jmconfgen: " and exit status 1,
// which is the single stderr line the tests count.
int fail(const std::string& message) {
  fprintf(stderr, "jmconfgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
    printUsage();
    return 0;
  }
  // An empty argument is rejected here, which also keeps dir.back() below from reading an empty
  // string.
  if (argc != 2 || argv[1][0] == '\0') return fail("expected one argument, the output directory (see --help)");

  fs::path outDir = argv[1];
  std::error_code ec;
  // The error_code overloads do not throw; an existing non-directory is reported before
  // create_directories can fail on it.
  if (fs::exists(outDir, ec) && !fs::is_directory(outDir, ec))
    return fail("output path is not a directory: " + outDir.string());
  fs::create_directories(outDir, ec);
  if (ec) return fail("cannot create " + outDir.string() + ": " + ec.message());

  std::string dir = outDir.string();
  // populate receives the directory with a trailing slash, so "out/dir" becomes "out/dir/".
  if (dir.back() != '/') dir += '/';
  const fs::path phaseScript = dir + kJMPhaseScriptName;
  const fs::path opScript = dir + kJMOpScriptName;

  std::string logPath;
  bool written = false;
  {
    KQLogMgr log;
    PopulateAppConf generator;
    generator.populate(dir.c_str(), &log);
    written = generator.scriptsWritten();
    logPath = log.getEventFile();
  }

  // Scripts that could not be created or were left incomplete (a full disk) are no result.
  if (!written)
    return fail("cannot write the scripts in " + dir + " (see " + (logPath.empty() ? "no log" : logPath) + ")");
  // Paths go to stdout only on success, one per line, with the op script first.
  printf("%s\n%s\n", opScript.c_str(), phaseScript.c_str());
  printf("log: %s\n", logPath.empty() ? "(none could be opened)" : logPath.c_str());
  return 0;
}
