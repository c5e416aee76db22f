/*
 * Checks message texts by id. EvGetLocText takes the catalogue text for an id and fills its %1, %2
 * places from the typed arguments that follow. It cuts the result to the buffer size with a
 * terminator. For an id with no catalogue text it writes a generic "Message" line with each
 * argument in brackets. evPrintf gives the catalogue text with its placeholders unfilled.
 */
#include "platform/EvMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/EvEvent.h"

namespace {

TEST(EvGetLocText, FillsTheCatalogueTextWithTypedArguments) {
  char buffer[1024];
  EXPECT_STREQ("Application [jmconfgen] started.", EvGetLocText(0x400000F, buffer, sizeof buffer, 0, "jmconfgen"));
  EXPECT_STREQ("Application [jm] failed with error [5].", EvGetLocText(0x4000011, buffer, sizeof buffer, 0, "jm", 5UL));
  // The same place shows a signed argument with its sign and an unsigned one as given.
  EXPECT_STREQ("Application [jm] failed with error [-3].", EvGetLocText(0x4000011, buffer, sizeof buffer, 0, "jm", -3));
  // An argument is never scanned for placeholders; a missing one stays as written.
  EXPECT_STREQ("Application [50%1 %s] failed with error [%2].",
               EvGetLocText(0x4000011, buffer, sizeof buffer, 0, "50%1 %s"));
  const char* none = nullptr;
  // A null text argument is written as "(null)".
  EXPECT_STREQ("Application [(null)] started.", EvGetLocText(0x400000F, buffer, sizeof buffer, 0, none));
  // An id with no text lists its arguments in order, the unsigned maximum in full.
  EXPECT_STREQ("Message 0x04000ABC [7] [x] [18446744073709551615]",
               EvGetLocText(0x4000ABC, buffer, sizeof buffer, 0, 7L, "x", 18446744073709551615UL));
}

TEST(EvGetLocText, CutsToTheBufferAndNeverWritesPastIt) {
  char buffer[16];
  std::memset(buffer, 'Z', sizeof buffer);
  // A size of 12 leaves eleven characters and a terminator, and nothing is written past it.
  EXPECT_EQ(buffer, EvGetLocText(0x400000F, buffer, 12, 0, "jmconfgen"));
  EXPECT_STREQ("Application", buffer);
  EXPECT_EQ('Z', buffer[12]);

  EXPECT_STREQ("", EvGetLocText(0x400000F, buffer, 1, 0, "x"));
  buffer[0] = 'Z';
  // A size of 0 returns null and leaves the buffer alone.
  EXPECT_EQ(nullptr, EvGetLocText(0x400000F, buffer, 0, 0, "x"));
  EXPECT_EQ('Z', buffer[0]);
}

TEST(EvPrintf, GivesTheMessageTextWithoutArguments) {
  EvEvent event;
  char buffer[1024];
  EXPECT_STREQ("Application [%1] started.", event.evPrintf(0x400000F, buffer, sizeof buffer, 0));
  // An unknown id gives the generic line, with the id as eight hex digits.
  EXPECT_STREQ("Message 0x00000063", event.evPrintf(99, buffer, sizeof buffer, 0));
}

}  // namespace
