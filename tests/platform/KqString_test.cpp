/*
 * Runs table cases through strcpy_s, strncpy_s and kqstrcpy into a 32-byte buffer filled with 'Z'.
 * Each case checks the return code, or the returned pointer for kqstrcpy, then the terminated
 * text, and that no byte at or past the stated size changed. When the text is too long, all three
 * keep size-1 characters. strcpy_s and strncpy_s then report ERANGE, and they report EINVAL for a
 * null source, while kqstrcpy still returns the buffer and leaves it empty on null.
 */
#include "platform/KqString.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace {

enum class Copy { Strcpy, Strncpy, Kqstrcpy };

struct Case {
  Copy copy;
  const char* source;
  std::size_t size;
  std::size_t count;  // strncpy_s only
  const char* expected;
  int result;         // strcpy_s and strncpy_s only
};

void PrintTo(const Case& c, std::ostream* out) {
  // This array is indexed by the Copy enumerator, so its order must match the enum.
  static const char* const names[] = {"strcpy_s", "strncpy_s", "kqstrcpy"};
  *out << names[static_cast<int>(c.copy)] << "(" << (c.source != nullptr ? c.source : "null") << ", size " << c.size
       << ", count " << c.count << ")";
}

class BoundedCopy : public ::testing::TestWithParam<Case> {};

TEST_P(BoundedCopy, StaysWithinTheSizeAndTerminates) {
  const Case& c = GetParam();
  char buffer[32];
  // The fill marks every byte, so a write anywhere the copy should not reach shows up as a changed
  // 'Z'.
  std::memset(buffer, 'Z', sizeof buffer);

  switch (c.copy) {
    case Copy::Strcpy:
      EXPECT_EQ(c.result, strcpy_s(buffer, c.size, c.source));
      break;
    case Copy::Strncpy:
      EXPECT_EQ(c.result, strncpy_s(buffer, c.size, c.source, c.count));
      break;
    case Copy::Kqstrcpy:
      EXPECT_EQ(buffer, kqstrcpy(buffer, c.source, c.size));
      break;
  }
  EXPECT_STREQ(c.expected, buffer);
  // Bytes from size upward lie outside the destination the function was told about; a missing 'Z'
  // there means it wrote past the limit.
  for (std::size_t i = c.size; i < sizeof buffer; ++i) EXPECT_EQ('Z', buffer[i]) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BoundedCopy,
    ::testing::Values(
        // the version text: 20 digits in a buffer of 21
        Case{Copy::Strcpy, "12345678901234567890", 21, 0, "12345678901234567890", 0},
        Case{Copy::Strcpy, "123456789012345678901", 21, 0, "12345678901234567890", ERANGE},
        Case{Copy::Strcpy, "", 1, 0, "", 0},
        Case{Copy::Strcpy, "a", 1, 0, "", ERANGE},
        Case{Copy::Strcpy, nullptr, 4, 0, "", EINVAL},
        Case{Copy::Strncpy, "abcdef", 10, 3, "abc", 0},
        Case{Copy::Strncpy, "ab", 10, 5, "ab", 0},
        Case{Copy::Strncpy, "abcdef", 4, 6, "abc", ERANGE},
        Case{Copy::Strncpy, "abcdef", 4, 3, "abc", 0},
        Case{Copy::Strncpy, nullptr, 4, 3, "", EINVAL},
        // a name of 18 characters in a member of 19, then one character more
        Case{Copy::Kqstrcpy, "123456789012345678", 19, 0, "123456789012345678", 0},
        Case{Copy::Kqstrcpy, "1234567890123456789", 19, 0, "123456789012345678", 0},
        Case{Copy::Kqstrcpy, nullptr, 19, 0, "", 0}));

TEST(BoundedCopy, SizeZeroWritesNothing) {
  char buffer[4] = {'Z', 'Z', 'Z', 'Z'};
  // With size 0 there is no room even for the terminator, so none of the three calls may write;
  // the four 'Z's checked below prove it.
  EXPECT_EQ(EINVAL, strcpy_s(buffer, 0, "abc"));
  EXPECT_EQ(EINVAL, strncpy_s(buffer, 0, "abc", 3));
  EXPECT_EQ(buffer, kqstrcpy(buffer, "abc", 0));
  EXPECT_EQ(std::string("ZZZZ"), std::string(buffer, 4));
  EXPECT_EQ(EINVAL, strcpy_s(nullptr, 4, "abc"));
}

}  // namespace
