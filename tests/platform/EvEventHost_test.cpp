// A host program: it includes only the platform's public headers and links the shared
// libraries, nothing of the system's objects. The event's argument operators must link here
// and raise the event with the arguments they add.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/EvEvent.h"
#include "platform/KQPlatformInfo.h"

TEST(EvEventHost, ChainedArgumentOperatorsRaiseTheEventWithTheirArguments) {
  std::string dir = (std::filesystem::temp_directory_path() / "kqhost-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  kqstandin::registerInstance({"HostInstance", dir, 1, dir + "/db.sqlite"});
  KQPlatformInfo::setFocus("HostInstance");

  EvEvent event;
  event << -5L << 7UL << "host text";
  EXPECT_EQ(event.InfoEvent(0x4000011, -1, 0), 0);

  std::ifstream events(dir + "/EvEvents.log");
  std::string line;
  ASSERT_TRUE(std::getline(events, line));
  auto kind = line.find(" Info ");
  ASSERT_NE(kind, std::string::npos) << line;
  EXPECT_EQ(line.substr(kind + 1), "Info 0x04000011 -1 0 locale=0 9:-5 10:7 11:\"host text\"");
  EXPECT_FALSE(std::getline(events, line)) << "one event, one line";

  kqstandin::clearInstances();
  std::filesystem::remove_all(dir);
}
