/*
 * Table-driven tests of KQSimEvMgr's event family. Each Member row pairs a call with the event
 * line it should raise on a ready EvEvent handle and the debug line it should write. The first
 * test runs every row under every mix of handle state and debug flag, then reads EvEvents.log and
 * EvDebug.log back from the FocusedLogDir directory. Two further tests check that the manager uses
 * a handle without owning it, and that terminate stops events while debug lines go on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/EvEvent.h"
#include "runtime/KQSimEvMgr.h"
#include "support/FocusedLogDir.h"

namespace {

using KQSimEvMgrEvents = FocusedLogDir;

// One member of the event family: what it raises on a ready handle and the line it writes on the
// debug channel (texts as the platform's message catalogue gives them).
struct Member {
  // Labels the row in the SCOPED_TRACE of each combination.
  const char* name;
  // Runs the member once on a fresh manager; the expectations below assume exactly one call.
  std::function<void(KQSimEvMgr&)> call;
  const char* event;      // the event line after its stamp; nullptr: raises none even when ready
  const char* debugLine;  // the debug line after its stamp; nullptr: writes none
  bool debugAlways;       // written whatever the debug flag
  bool leavesDebugOn;     // the debug flag is set afterwards, whatever it was
};

// Gives a writable copy of text for members that take char* rather than const char*; the copy sits
// in a static vector so it is still there while the call uses it.
char* mutableText(const char* text) {
  static std::vector<std::string> kept;
  kept.emplace_back(text);
  return kept.back().data();
}

// Worked cases the rows pin down: kind 0 raises Minor just as kind 2 does; an id of 0 or an id
// above 32 bits has no catalogue text, so the debug line prints "Message 0x..."; the event for
// 0x104000006 carries only 0x04000006; an n of 0 drops the "10:" field and leaves "%2" in the
// text.
const Member kMembers[] = {
    {"eventHandler info with text", [](KQSimEvMgr& m) { m.eventHandler(1, 0x40001D5, mutableText("disk 100% %d")); },
     "Info 0x040001D5 -1 0 locale=0 11:\"disk 100% %d\"", "1 - Could not add the virtual-node map entry. disk 100% %d",
     false, false},
    {"eventHandler minor without text", [](KQSimEvMgr& m) { m.eventHandler(2, 0x4000006, nullptr); },
     "Minor 0x04000006 -1 0 locale=0", "1 - Invalid arguments passed.", false, false},
    {"eventHandler other kind", [](KQSimEvMgr& m) { m.eventHandler(0, 0x4000006, nullptr); },
     "Minor 0x04000006 -1 0 locale=0", "1 - Invalid arguments passed.", false, false},
    {"eventHandlerError(id)", [](KQSimEvMgr& m) { m.eventHandlerError(0x4000006); }, "Minor 0x04000006 -1 0 locale=0",
     "1 - Invalid arguments passed.", false, false},
    {"eventHandlerError(0)", [](KQSimEvMgr& m) { m.eventHandlerError(0); }, nullptr, "1 - Message 0x00000000", false,
     false},
    {"eventHandlerError(id) above 32 bits", [](KQSimEvMgr& m) { m.eventHandlerError(0x104000006UL); },
     "Minor 0x04000006 -1 0 locale=0", "1 - Message 0x104000006", false, false},
    {"eventHandlerError(id, n)", [](KQSimEvMgr& m) { m.eventHandlerError(0x40001CE, 7UL); },
     "Minor 0x040001CE -1 0 locale=0 10:7", "1 - Could not tell whether client [7] is a virtual node.", false, false},
    {"eventHandlerError text and n", [](KQSimEvMgr& m) { m.eventHandlerError(1, 0x4000011, "app", 5UL); },
     "Info 0x04000011 -1 0 locale=0 11:\"app\" 10:5", "1 - Application [app] failed with error [5].", false, false},
    {"eventHandlerError text alone", [](KQSimEvMgr& m) { m.eventHandlerError(2, 0x4000011, "app", 0UL); },
     "Minor 0x04000011 -1 0 locale=0 11:\"app\"", "1 - Application [app] failed with error [%2].", false, false},
    {"eventHandlerError n alone", [](KQSimEvMgr& m) { m.eventHandlerError(2, 0x40001CE, nullptr, 9UL); },
     "Minor 0x040001CE -1 0 locale=0 10:9", "1 - Could not tell whether client [9] is a virtual node.", false, false},
    {"eventHandlerError neither", [](KQSimEvMgr& m) { m.eventHandlerError(1, 0x4000006, nullptr, 0UL); },
     "Info 0x04000006 -1 0 locale=0", "1 - Invalid arguments passed.", false, false},
    {"eventHandlerErrorDebug", [](KQSimEvMgr& m) { m.eventHandlerErrorDebug(0x4000006); }, nullptr,
     "1 - Invalid arguments passed.", false, false},
    {"eventHandlerDb(id, text)", [](KQSimEvMgr& m) { m.eventHandlerDb(0x13000098, "JMJobAction"); }, nullptr,
     "1 - Database error on table [JMJobAction]: %2", true, false},
    {"eventHandlerDb(id, text, n)", [](KQSimEvMgr& m) { m.eventHandlerDb(0x13000098, "no such table %s", 3UL); },
     nullptr, "1 - Database error on table [3]: no such table %s", true, false},
    {"eventStartApp", [](KQSimEvMgr& m) { m.eventStartApp("KqSimInstall"); }, nullptr,
     "1 KqSimInstall Application [KqSimInstall] started.", true, true},
    {"eventEndApp", [](KQSimEvMgr& m) { m.eventEndApp(mutableText("KqSimInstall")); }, nullptr, nullptr, false, true},
    {"eventFailedApp", [](KQSimEvMgr& m) { m.eventFailedApp(mutableText("KqSimInstall"), 5); }, nullptr,
     "1 KqSimInstall Application [KqSimInstall] failed with error [5].", true, false},
};

// Whether setEventHandle is called before the member runs.
enum class Handle { None, Ready };

// 17 rows, 2 handle states and 2 flags give 68 runs, each with its own handle, manager and logs.
TEST_F(KQSimEvMgrEvents, EachMemberByHandleStateAndDebugFlag) {
  for (const Member& member : kMembers) {
    for (Handle handleState : {Handle::None, Handle::Ready}) {
      for (bool debugFlag : {true, false}) {
        SCOPED_TRACE(std::string(member.name) + (handleState == Handle::Ready ? ", ready handle" : ", no handle") +
                     (debugFlag ? ", debug on" : ", debug off"));
        // Both logs are appended to across runs, so they are removed first; otherwise the one-line
        // checks would see earlier lines.
        std::filesystem::remove(path("EvEvents.log"));
        std::filesystem::remove(path("EvDebug.log"));
        EvEvent handle;
        KQSimEvMgr manager;
        if (handleState == Handle::Ready) manager.setEventHandle(&handle);
        // Only the off case needs a call, because a new manager starts with the debug flag on.
        if (!debugFlag) manager.debugOff();

        member.call(manager);

        std::vector<std::string> events = readLines(path("EvEvents.log"));
        // An event line needs both a ready handle and a row that raises one; without a handle the
        // events log must stay empty.
        if (handleState == Handle::Ready && member.event != nullptr) {
          ASSERT_EQ(1u, events.size());
          EXPECT_EQ(member.event, afterStamp(events[0]));
        } else {
          EXPECT_TRUE(events.empty());
        }
        std::vector<std::string> debugLines = readLines(path("EvDebug.log"));
        // Rows marked debugAlways, such as eventHandlerDb, still write when the flag is off.
        if (member.debugLine != nullptr && (debugFlag || member.debugAlways)) {
          ASSERT_EQ(1u, debugLines.size());
          EXPECT_EQ(member.debugLine, afterStamp(debugLines[0]));
        } else {
          EXPECT_TRUE(debugLines.empty());
        }
        // For example, eventEndApp run with the flag off must leave getDebug() true.
        EXPECT_EQ(debugFlag || member.leavesDebugOn, manager.getDebug());
      }
    }
  }
}

// The manager stores whatever handle it is given, including nullptr, and destroying it must leave
// the handle usable.
TEST_F(KQSimEvMgrEvents, HandleIsGivenAndReplacedButNeverOwned) {
  auto handle = std::make_unique<EvEvent>();
  EvEvent other;
  {
    KQSimEvMgr manager(handle.get());
    EXPECT_EQ(handle.get(), manager.getEventHandle());
    manager.setEventHandle(&other);
    EXPECT_EQ(&other, manager.getEventHandle());
    manager.setEventHandle(nullptr);
    EXPECT_EQ(nullptr, manager.getEventHandle());
    // The handle is put back before the manager goes out of scope, so a manager that freed its
    // handle would be caught by the use below and by unique_ptr's own delete.
    manager.setEventHandle(handle.get());
  }
  // Still ours after the manager is gone.
  ASSERT_EQ(0, handle->InfoEvent(1, -1, 0));
  EXPECT_EQ(1u, readLines(path("EvEvents.log")).size());
  // A default-constructed manager holds no handle.
  EXPECT_EQ(nullptr, KQSimEvMgr().getEventHandle());
}

// EXPECT_EXIT runs the body in a child, so the checks are folded into the exit code; 0 means all
// three held.
TEST_F(KQSimEvMgrEvents, TerminatedServiceSuppressesEventsButNotDebugLines) {
  // terminate ends the service for the whole process: run it in a child of its own.
  EXPECT_EXIT(
      {
        EvEvent handle;
        KQSimEvMgr manager(&handle);
        manager.terminate();
        bool stopped = !handle.getReady();
        manager.eventHandler(1, 0x4000006, nullptr);
        manager.eventHandlerError(0x4000006, 3UL);
        bool noEvents = !std::filesystem::exists(path("EvEvents.log"));
        std::vector<std::string> lines = readLines(path("EvDebug.log"));
        bool debugLines = lines.size() == 2 && afterStamp(lines[0]) == "1 - Invalid arguments passed." &&
                          afterStamp(lines[1]) == "1 - Invalid arguments passed.";
        std::exit(stopped && noEvents && debugLines ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
