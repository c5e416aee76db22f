// The platform's own log files (events, debug logs, the database layer's error log) when
// something else sits at their path: nothing is written through it, nothing waits on it, and
// the writer reports the line as not written where it can.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/DBtable.h"
#include "platform/EvEvent.h"
#include "support/ChildRun.h"
#include "support/FocusedLogDir.h"
#include "support/PlantedPath.h"

namespace {

using PlatformLogFiles = FocusedLogDir;

struct LogFile {
  const char* name;
  // Writes one line to the file; 0 when the writer saw that it was not written (or cannot
  // tell), else 1.
  std::function<int()> writeLine;
};

const LogFile kLogFiles[] = {
    {"EvEvents.log",
     [] {
       EvEvent event;
       event << "argument";
       return event.InfoEvent(1, -1, 0) == -1 ? 0 : 1;
     }},
    {"EvDebug.log",
     [] {
       EvDebug log;
       log.Debug("f", "%s", "line");
       return 0;
     }},
    {"named.log",
     [] {
       EvDebugFileInstance file;
       EvDebug log;
       if (log.initialize(&file, EvDebug::getLogId("named.log"), 0, false, "") != 0) return 1;
       log.Debug("f", "%s", "line");
       return file.failedWrites == 1 && file.linesWritten == 0 ? 0 : 1;
     }},
    {"KqDbError.log",
     [] {
       log_error("Db/Tbl/HJCounter", 470, "%s", "HJCounter Constructor [0x00000001], caught an exception");
       return 0;
     }},
};

TEST_F(PlatformLogFiles, NothingIsWrittenThroughAndNothingWaitsOnWhatSitsAtTheirPath) {
  for (const LogFile& log : kLogFiles) {
    for (Planted kind : allPlantedKinds()) {
      SCOPED_TRACE(std::string(log.name) + " is a " + plantedName(kind));
      std::string scratch = path(std::string("scratch-") + log.name);
      std::filesystem::create_directory(scratch);
      PlantedPath planted(kind, path(log.name), scratch);
      std::optional<int> result = runInChild(log.writeLine);
      EXPECT_EQ(result, 0) << "nothing: the writer did not return; 1: the line counts as written";
      EXPECT_TRUE(planted.untouched());
      std::filesystem::remove_all(path(log.name));
      std::filesystem::remove_all(scratch);
    }
  }
}

TEST_F(PlatformLogFiles, ARegularFileAtTheirPathGetsTheLine) {
  for (const LogFile& log : kLogFiles) {
    SCOPED_TRACE(log.name);
    std::optional<int> result = runInChild(log.writeLine);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(readLines(path(log.name)).size(), 1u);
  }
}

}  // namespace
