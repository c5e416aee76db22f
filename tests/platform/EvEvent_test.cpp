/*
 * Checks that an EvEvent gathers typed arguments and that each raise writes one line to
 * EvEvents.log in the focused directory. The tags are 9 for signed 64-bit, 10 for unsigned 64-bit
 * and 11 for text, and the number arguments are given as little-endian bytes. The line holds the
 * severity, the id as eight hex digits, two numbers, the locale, and then tag:value pairs in the
 * order they were added. A raise forgets its arguments but keeps the locale.
 */
#include "platform/EvEvent.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/FocusedLogDir.h"

namespace {

using EventsFile = FocusedLogDir;

// Turns the value into little-endian byte order first, because addArgument reads the eight bytes
// in that order.
void addSigned(EvEvent& event, std::int64_t value) {
  littleEndianLongLong(value);
  ASSERT_EQ(0, event.addArgument(&value, 9));
}

void addUnsigned(EvEvent& event, std::uint64_t value) {
  ulittleEndianLongLong(value);
  ASSERT_EQ(0, event.addArgument(&value, 10));
}

TEST_F(EventsFile, LineCarriesTagsAndValuesInOrder) {
  EvEvent event;
  addSigned(event, -1);
  addUnsigned(event, 18446744073709551615ULL);
  ASSERT_EQ(0, event.addArgument("JMJobAction", 11));
  addSigned(event, 5);
  // Raw little-endian bytes of 0x0102030405060708.
  const unsigned char littleEndian[8] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
  ASSERT_EQ(0, event.addArgument(littleEndian, 10));

  ASSERT_EQ(0, event.MajorEvent(0x13000098, 0, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(1u, lines.size());
  // The raw bytes read as 0x0102030405060708, written in decimal as 72623859790382856.
  EXPECT_EQ("Major 0x13000098 0 0 locale=0 9:-1 10:18446744073709551615 11:\"JMJobAction\" 9:5 10:72623859790382856",
            afterStamp(lines[0]));
}

TEST_F(EventsFile, TextArgumentIsCopiedWhenAdded) {
  EvEvent event;
  char text[] = "before";
  ASSERT_EQ(0, event.addArgument(text, 11));
  // Changing the buffer after adding must not change what the raise writes.
  std::strcpy(text, "after!");

  ASSERT_EQ(0, event.InfoEvent(7, -1, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("Info 0x00000007 -1 0 locale=0 11:\"before\"", afterStamp(lines[0]));
}

TEST_F(EventsFile, EachRaiseIsOneLineAndForgetsItsArguments) {
  EvEvent event;
  event.setLocaleId(1033);
  // The quotes, the newline and the backslash must come out escaped inside one quoted value.
  ASSERT_EQ(0, event.addArgument("a \"quoted\"\nsecond line\\", 11));
  ASSERT_EQ(0, event.CriticalEvent(1, -1, 0));
  // The second raise carries none of the first one's arguments, but still has the locale set
  // before both.
  ASSERT_EQ(0, event.MinorEvent(2, -1, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(R"(Critical 0x00000001 -1 0 locale=1033 11:"a \"quoted\"\nsecond line\\")", afterStamp(lines[0]));
  EXPECT_EQ("Minor 0x00000002 -1 0 locale=1033", afterStamp(lines[1]));
}

TEST_F(EventsFile, RefusesArgumentsItCannotSize) {
  EvEvent event;
  int value = 5;
  // Tag 5 has no known size and null text has none, so both are refused and nothing is added.
  EXPECT_EQ(-1, event.addArgument(&value, 5));
  EXPECT_EQ(-1, event.addArgument(nullptr, 11));
  ASSERT_EQ(0, event.InfoEvent(3, -1, 0));

  std::vector<std::string> lines = readLines(path("EvEvents.log"));
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("Info 0x00000003 -1 0 locale=0", afterStamp(lines[0]));
}

TEST_F(EventsFile, TerminatedServiceRaisesNothing) {
  // terminate ends the service for the whole process: run it in a child of its own.
  EXPECT_EXIT(
      {
        EvEvent event;
        bool readyBefore = event.getReady();
        EvEvent::terminate();
        event.addArgument("x", 11);
        bool refused = event.InfoEvent(1, -1, 0) == -1;
        bool noFile = !std::filesystem::exists(path("EvEvents.log"));
        std::exit(readyBefore && !event.getReady() && refused && noFile ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(LittleEndian, ConvertsToLittleEndianByteOrder) {
  std::int64_t value = -2;
  littleEndianLongLong(value);
  std::uint64_t unsignedValue = 0x0102030405060708ULL;
  ulittleEndianLongLong(unsignedValue);

  const unsigned char minusTwo[8] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const unsigned char ordered[8] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
  // The bytes of -2 in two's complement, lowest first.
  EXPECT_EQ(0, std::memcmp(&value, minusTwo, 8));
  EXPECT_EQ(0, std::memcmp(&unsignedValue, ordered, 8));
}

}  // namespace
