/*
 * Checks what each way of raising an event writes to EvEvents.log. EvEvent collects arguments
 * through chained << and writes one line per raise. SendEventToGUI and KQSimEvMgr::logEvent
 * instead read their variable arguments as a printf-like type string directs. Each line is
 * compared after its stamp: kind word, id in hex, two numbers, the locale, then each argument as
 * tag:value. The kind decides between Info, Critical or nothing, and the id keeps only its low 32
 * bits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EvEvent.h"
#include "runtime/KQSimEvMgr.h"
#include "runtime/SendEventToGUI.h"
#include "support/FocusedLogDir.h"

namespace {

using EventArguments = FocusedLogDir;

TEST_F(EventArguments, OperatorsAppendTaggedArgumentsAndChain) {
  EvEvent event;
  // Each operator returns the same event, so this chain adds five arguments to one object; tag 9
  // marks a long, 10 an unsigned long and 11 a text.
  EvEvent& chained = event << -1L << 18446744073709551615UL << "JMJobAction" << 5L << 0UL;
  EXPECT_EQ(&event, &chained);
  ASSERT_EQ(0, event.MajorEvent(0x13000098, 0, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("Major 0x13000098 0 0 locale=0 9:-1 10:18446744073709551615 11:\"JMJobAction\" 9:5 10:0",
            afterStamp(lines[0]));
}

// The calls below pass their argument types through a variable on purpose: they feed the
// tokenizer argument types whose arguments a printf check would reject.
enum class Takes { Nothing, Number, Texts, NumberThenText };  // Texts: the case's text, then a null one

struct TypesCase {
  const char* argumentTypes;
  Takes takes;
  int number;
  const char* text;
  const char* arguments;  // what the event line carries after its head
};

// Tokens count only when separated by whitespace, so the comma case yields no arguments, while
// spaces, tabs and newlines around tokens are skipped. A token other than %d or %s, such as %x,
// takes no argument, which is why %d still gets 5. A null text is written as "(null)", and percent
// signs inside a text are kept as they are.
const TypesCase kTypesCases[] = {
    {"%d %s", Takes::NumberThenText, 5, "abc", " 9:5 11:\"abc\""},
    {"%d,%s", Takes::NumberThenText, 5, "abc", ""},
    {"%x %d", Takes::Number, 5, nullptr, " 9:5"},
    {"%s", Takes::Texts, 0, nullptr, " 11:\"(null)\""},
    {"%d", Takes::Number, -1, nullptr, " 9:-1"},
    {" \t%d\n%s ", Takes::NumberThenText, 7, "x y", " 9:7 11:\"x y\""},
    {"%s %s", Takes::Texts, 0, "100% %d", " 11:\"100% %d\" 11:\"(null)\""},
    {"", Takes::Nothing, 0, nullptr, ""},
};

// Calls send(argumentTypes, arguments...) with the case's arguments in the order its argument
// types take them.
template <typename Send>
void sendCase(const TypesCase& c, Send send) {
  switch (c.takes) {
    case Takes::Nothing: send(c.argumentTypes); break;
    case Takes::Number: send(c.argumentTypes, c.number); break;
    case Takes::Texts: send(c.argumentTypes, c.text, static_cast<const char*>(nullptr)); break;
    case Takes::NumberThenText: send(c.argumentTypes, c.number, c.text); break;
  }
}

TEST_F(EventArguments, TypeTokensTakeTheArgumentsInOrder) {
  // SendEventToGUI carries this locale, while logEvent takes none, so the two lines differ only in
  // locale=1033 against locale=0.
  const unsigned long locale = 1033;
  const long eventId = 0x4000006;
  KQSimEvMgr manager;
  for (const TypesCase& c : kTypesCases) {
    SCOPED_TRACE(c.argumentTypes);
    // The file is removed for each case so that it holds exactly the two lines written in that
    // case.
    std::filesystem::remove(path("EvEvents.log"));
    sendCase(c, [&](const char* types, auto... arguments) { SendEventToGUI(locale, eventId, 1, types, arguments...); });
    sendCase(c, [&](const char* types, auto... arguments) { manager.logEvent(eventId, 1, types, arguments...); });

    std::vector<std::string> lines = readLines(path("EvEvents.log"));
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::string("Info 0x04000006 -1 0 locale=1033") + c.arguments, afterStamp(lines[0]));
    EXPECT_EQ(std::string("Info 0x04000006 -1 0 locale=0") + c.arguments, afterStamp(lines[1]));
  }
}

TEST_F(EventArguments, KindPicksTheEventAndTheIdKeepsItsLow32Bits) {
  // Only kinds 1 and 2 raise an event, while 0, 3 and -1 raise nothing. The id is cut to 32 bits
  // and printed as 8 hex digits, so 0x123456789 becomes 0x23456789 and -1 becomes 0xFFFFFFFF.
  struct Case {
    int kind;
    long eventId;
    const char* line;  // nullptr: nothing raised
  } cases[] = {
      {0, 0x4000006, nullptr},
      {1, 0x4000006, "Info 0x04000006 -1 0"},
      {2, 0x4000006, "Critical 0x04000006 -1 0"},
      {3, 0x4000006, nullptr},
      {-1, 0x4000006, nullptr},
      {1, 0x123456789L, "Info 0x23456789 -1 0"},
      {2, -1L, "Critical 0xFFFFFFFF -1 0"},
  };
  KQSimEvMgr manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::filesystem::remove(path("EvEvents.log"));
    const unsigned long locale = 7;
    SendEventToGUI(locale, c.eventId, c.kind, "%d", 1);
    manager.logEvent(c.eventId, c.kind, "%d", 1);

    std::vector<std::string> lines = readLines(path("EvEvents.log"));
    // When the kind raises nothing, neither call may write, so not even an empty file line
    // appears.
    if (c.line == nullptr) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::string(c.line) + " locale=7 9:1", afterStamp(lines[0]));
    EXPECT_EQ(std::string(c.line) + " locale=0 9:1", afterStamp(lines[1]));
  }
}

TEST_F(EventArguments, LogEventLeavesTheExternalHandleAlone) {
  EvEvent handle;
  // The manager is handed an outside EvEvent. After logEvent, that handle must still raise its own
  // Info event with no arguments carried over from the manager's call.
  KQSimEvMgr manager(&handle);
  manager.logEvent(0x4000006, 2, "%d %s", 5, "abc");
  ASSERT_EQ(0, handle.InfoEvent(1, -1, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("Critical 0x04000006 -1 0 locale=0 9:5 11:\"abc\"", afterStamp(lines[0]));
  EXPECT_EQ("Info 0x00000001 -1 0 locale=0", afterStamp(lines[1]));
}

}  // namespace
