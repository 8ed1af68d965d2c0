// Conversions between the system's code page and UTF-8, on both backends:
// whole or not at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/text.h"

namespace {

using plat::ConvertCodePage;
using plat::kUtf8CodePage;

TEST(ConvertCodePage, ConvertsWholeTexts) {
  struct Case {
    unsigned from;
    std::string text;
    unsigned to;
    std::string expected;
  };
  const Case cases[] = {
      {1252, "C:\\Caf\xE9s\\\x80", kUtf8CodePage, "C:\\Caf\xC3\xA9s\\\xE2\x82\xAC"},
      {kUtf8CodePage, "C:\\Caf\xC3\xA9s\\\xE2\x82\xAC", 1252, "C:\\Caf\xE9s\\\x80"},
      {1252, "", kUtf8CodePage, ""},
      // Nothing to convert: the bytes as they are, whatever they hold.
      {1252, "\xC5\x81ukasz", 1252, "\xC5\x81ukasz"},
      {kUtf8CodePage, "\xC5", kUtf8CodePage, "\xC5"},
  };
  for (const auto& c : cases) {
    char out[32];
    ASSERT_TRUE(ConvertCodePage(c.from, c.text.c_str(), c.to, out, sizeof out)) << c.text;
    EXPECT_EQ(c.expected, out) << c.text;
  }
}

TEST(ConvertCodePage, RefusesWhatItCannotConvertWhole) {
  char out[32];
  // L with stroke has no form in Windows-1252 (no '?' or look-alike stands in).
  EXPECT_FALSE(ConvertCodePage(kUtf8CodePage, "C:\\\xC5\x81ukasz", 1252, out, sizeof out));
  // A lone lead byte is no UTF-8.
  EXPECT_FALSE(ConvertCodePage(kUtf8CodePage, "C:\\\xC5x", 1252, out, sizeof out));
  // Two bytes of 1252 become four of UTF-8: five bytes with the NUL.
  EXPECT_FALSE(ConvertCodePage(1252, "\xE9\xE9", kUtf8CodePage, out, 4));
  EXPECT_TRUE(ConvertCodePage(1252, "\xE9\xE9", kUtf8CodePage, out, 5));
  EXPECT_STREQ("\xC3\xA9\xC3\xA9", out);
  EXPECT_FALSE(ConvertCodePage(1252, "abc", 1252, out, 3)) << "a copy that doesn't fit is refused too";
}

}  // namespace
