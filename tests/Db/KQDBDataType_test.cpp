// Column value objects: null state, text form, and bounded raw copies.
#include "Db/KQDBDataType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The wide format below is there to be cut; the compiler's notice of it is expected.
#pragma GCC diagnostic ignored "-Wformat-truncation"

namespace {

// Formats wider than the 100-byte text buffer.
const char* const kExactly99 = "%099d";
// Padded to 150 digits, 12345 fills the last five of 150 places, so the 99 characters kept before
// the terminator are all zeros. Int99's "%099d" fills exactly those 99.
const char* const kWide150 = "%0150lld";
using Int99 = KQDBPrimitiveType<int, &kExactly99, 1>;
using Wide150 = KQDBPrimitiveType<long long, &kWide150, 4>;

// A default-built value is null, not updated and reads 0. One built from a value is updated and
// not null. The test pins each type's data-type code and format string as they stand.
TEST(KQDBDataType, ConstructedNullUntilGivenAValue) {
  KQDBInt empty;
  EXPECT_TRUE(empty.isInternalNull());
  EXPECT_EQ(empty.getUpdated(), KQDB_NOT_UPDATED);
  EXPECT_EQ(empty.getValue(), 0);

  KQDBInt64 big(1LL << 40);
  EXPECT_FALSE(big.isInternalNull());
  EXPECT_EQ(big.getUpdated(), KQDB_UPDATED);
  EXPECT_EQ(big.getDataType(), 4);

  KQDB_string text("abc");
  EXPECT_FALSE(text.isInternalNull());
  EXPECT_EQ(text.getValue(), "abc");
  EXPECT_EQ(text.getDataType(), 6);
  EXPECT_EQ(KQDB_datetime().getDataType(), 5);
  EXPECT_EQ(KQDBFloat().getDataType(), 2);
  EXPECT_STREQ(KQDBInt::getFormatString(), KQDB_int_format);
}

// Passing the null state a value already has returns early. Changing it clears the text-current
// flag, and a null value's text is empty whatever it holds.
TEST(KQDBDataType, SettingTheSameNullStateChangesNothing) {
  KQDBInt value(5);
  EXPECT_EQ(value.toString(0), "5");
  EXPECT_TRUE(value.isStringCurrent());
  value.setInternalNull(false);
  EXPECT_TRUE(value.isStringCurrent()) << "not even the text-current flag";

  value.setInternalNull(true);
  EXPECT_FALSE(value.isStringCurrent());
  EXPECT_EQ(value.getValue(), 5) << "a number that becomes null keeps its value";
  EXPECT_EQ(value.toString(0), "");

  KQDB_string text("abc");
  text.setInternalNull(true);
  EXPECT_EQ(text.getValue(), "") << "a text that becomes null is emptied";
}

// setString writes the formatted text into the 100-byte buffer, cut to 99 characters. It does not
// set the flag that toString sets.
TEST(KQDBDataType, SetStringStoresAtMost99Characters) {
  Int99 exact(7);
  exact.setString();
  EXPECT_EQ(exact.getStr(), std::string(98, '0') + "7");
  EXPECT_FALSE(exact.isStringCurrent()) << "setString leaves the flag alone";

  Wide150 wide(12345);
  wide.setString();
  EXPECT_EQ(wide.getStr(), std::string(99, '0'));

  KQDBFloat ratio(0.1f);
  EXPECT_EQ(std::stof(ratio.toString(0)), 0.1f) << "a float's text gives the float back";
  // The toString argument limits the text length: "-9000000000" cut to 3 characters is "-90".
  EXPECT_EQ(KQDBInt64(-9000000000LL).toString(3), "-90");
}

// setData overwrites raw bytes of the 4-byte int only when offset and length both lie inside it. A
// rejected call leaves the value and the text flag untouched.
TEST(KQDBDataType, SetDataCopiesOnlyWithinTheValue) {
  struct Case {
    int offset;
    int length;
    bool accepted;
    unsigned expected;
  };
  const char patch[] = {'\xAA', '\xBB', '\xCC', '\xDD', '\xEE'};
  // With the low byte first, as these expected values assume, {2, 2} writes AA and BB into bytes 2
  // and 3, turning 0x44332211 into 0xBBAA2211. {4, 0} is an empty copy at the end and is accepted.
  // 3+2 and 0+5 pass the end, negatives are refused, and INT_MAX+1 must not wrap into range.
  for (Case c : {Case{2, 2, true, 0xBBAA2211u}, Case{0, 4, true, 0xDDCCBBAAu}, Case{4, 0, true, 0x44332211u},
                 Case{3, 2, false, 0x44332211u}, Case{0, 5, false, 0x44332211u}, Case{-1, 2, false, 0x44332211u},
                 Case{1, -1, false, 0x44332211u}, Case{2147483647, 1, false, 0x44332211u}}) {
    KQDBInt value(0x44332211);
    // Sets the text-current flag first, so an accepted copy is seen to clear it.
    value.toString(0);
    EXPECT_EQ(value.setData(patch, c.offset, c.length, false), c.accepted) << c.offset << "+" << c.length;
    EXPECT_EQ(static_cast<unsigned>(value.getValue()), c.expected) << c.offset << "+" << c.length;
    EXPECT_EQ(value.isStringCurrent(), !c.accepted);
  }

  // Offset 14 plus 2 bytes is accepted and 15 plus 2 is refused, so the datetime value takes 16
  // raw bytes.
  KQDB_datetime stamp;
  EXPECT_FALSE(stamp.setData(patch, 15, 2, false));
  EXPECT_TRUE(stamp.setData(patch, 14, 2, false));
}

// Text setData keeps the first offset characters and replaces the rest with length source bytes:
// "hello" at 2 with "XY" becomes "heXY". An offset equal to the text length appends, and any
// larger offset is refused.
TEST(KQDBDataType, TextSetDataKeepsThePrefixAndAppends) {
  KQDB_string text("hello");
  EXPECT_TRUE(text.setData("XYZ", 2, 2, false));
  EXPECT_EQ(text.getValue(), "heXY");
  EXPECT_TRUE(text.setData("ab\0cd", 4, 5, true));
  EXPECT_EQ(text.getValue(), "heXYab") << "with the flag, the source ends at its NUL";
  EXPECT_FALSE(text.setData("q", 7, 1, false)) << "no gap beyond the text";
  text.setString();
  EXPECT_EQ(text.getStr(), "heXYab");
}

}  // namespace
