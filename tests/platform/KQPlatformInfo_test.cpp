/*
 * Checks how the platform-info calls answer from the registered instances. The focus set through a
 * manager or server picks one instance by name, and that instance's log directory or domain id is
 * returned. The result is null or 0 when the name is not registered, the directory is empty, or
 * the id does not fit an int. A last case checks the byte offset of the machine name in the
 * mduname record.
 */
#include "platform/KQPlatformInfo.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <climits>
#include <cstddef>

namespace {

class Instances : public ::testing::Test {
 protected:
  // Registrations are shared state, so each case empties them or the next case would still find
  // these instances.
  void TearDown() override { kqstandin::clearInstances(); }
};

TEST_F(Instances, LogDirectoryIsTheFocusedInstances) {
  kqstandin::registerInstance({"Instance001", "/var/log/kq", 7, ""});
  kqstandin::registerInstance({"Instance002", "", 8, ""});
  KQPI_EventManager manager;

  EXPECT_EQ(nullptr, manager.getLogFilesDirectory());
  manager.setFocus("Instance001");
  EXPECT_STREQ("Instance001", KQPI_Focus::getFocus());
  EXPECT_STREQ("/var/log/kq", manager.getLogFilesDirectory());
  manager.setFocus("Instance002");
  // An instance registered with an empty log directory gives null, just as an unregistered name
  // does.
  EXPECT_EQ(nullptr, manager.getLogFilesDirectory());
  manager.setFocus("Unregistered");
  EXPECT_EQ(nullptr, manager.getLogFilesDirectory());
}

TEST_F(Instances, DomainIdIsZeroWhenItCannotBeRead) {
  kqstandin::registerInstance({"Instance001", "", 42, ""});
  // INT_MAX + 1 does not fit the int that getDidiZediId returns, so the getter must give 0 instead
  // of a truncated value.
  kqstandin::registerInstance({"Huge", "", static_cast<long long>(INT_MAX) + 1, ""});
  KQPI_TrovServer server;

  EXPECT_EQ(0, server.getDidiZediId());
  server.setFocus("Instance001");
  EXPECT_EQ(42, server.getDidiZediId());
  server.setFocus("Huge");
  EXPECT_EQ(0, server.getDidiZediId());
  server.setFocus("Unregistered");
  EXPECT_EQ(0, server.getDidiZediId());
}

TEST(Mduname, MachineNameIsTheTextAtByte257) {
  // The compile-time check ties the 257 used below to the real layout, so the raw offset cannot
  // drift away from the field.
  static_assert(offsetof(KqUtsName, nodename) == 257);
  KqUtsName record;
  ASSERT_EQ(0, mduname(&record));
  struct utsname system;
  ASSERT_EQ(0, uname(&system));
  EXPECT_STREQ(system.nodename, reinterpret_cast<const char*>(&record) + 257);
  EXPECT_EQ(-1, mduname(nullptr));
}

}  // namespace
