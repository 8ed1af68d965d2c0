// The portable backend's character calls against what an English Windows
// system (Windows-1252) answers.
#include <gtest/gtest.h>

#include <string>

#include "platform/portable/ansi_code_page.h"
#include "platform/text.h"

namespace {

using namespace plat;

TEST(PortableText, LettersOfTheCodePage) {
  struct Case {
    unsigned char ch;
    BOOL letter;
  };
  const Case cases[] = {
      {'A', kTrue},  {'z', kTrue},  {'@', kFalse}, {'[', kFalse}, {'`', kFalse}, {'{', kFalse},
      {'0', kFalse}, {' ', kFalse}, {':', kFalse}, {'\\', kFalse}, {0, kFalse},
      {0x83, kTrue},   // f with hook
      {0x88, kTrue},   // modifier letter circumflex
      {0x8A, kTrue},  {0x9F, kTrue},
      {0x80, kFalse},  // euro sign
      {0x81, kFalse},  // undefined in the code page
      {0x98, kFalse},  // small tilde
      {0xAA, kTrue},  {0xB5, kTrue}, {0xBA, kTrue},
      {0xA9, kFalse}, {0xBF, kFalse},
      {0xC0, kTrue},  {0xD7, kFalse}, {0xDF, kTrue}, {0xF7, kFalse}, {0xFF, kTrue},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.letter, IsCharAlphaA(static_cast<char>(c.ch))) << std::hex << int{c.ch};
  }
}

TEST(PortableText, UpperCase) {
  struct Case {
    unsigned char ch;
    unsigned char upper;
  };
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'{', '{'},   {'0', '0'},
      {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},  // to the capitals at 0x8A-0x9F
      {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF7, 0xF7},
      {0x83, 0x83}, {0xB5, 0xB5}, {0xDF, 0xDF}, {0xAA, 0xAA}, {0xBA, 0xBA},  // no capital in the code page
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<char>(c.upper), CharUpperCharA(static_cast<char>(c.ch))) << std::hex << int{c.ch};
  }
  char text[] = "c:\\photo-paint 9\\caf\xe9 \xff";
  EXPECT_EQ(text, CharUpperA(text)) << "upper-cased in place";
  EXPECT_EQ(std::string("C:\\PHOTO-PAINT 9\\CAF\xc9 \x9f"), text);
}

// With UTF-8 as the program's code page: a character of several bytes steps
// whole, and no byte of one is a letter or changes case.
TEST(PortableText, Utf8CodePage) {
  ASSERT_TRUE(portable::SetAnsiCodePage(65001));
  const char text[] = "\xC5\x81" "a\xE8\xA1\xA8\xF0\x9D\x84\x9E\xC5" "b";
  const int steps[] = {2, 1, 3, 4, 1, 1};  // a lone lead byte stands alone
  const char* p = text;
  for (const int step : steps) {
    EXPECT_EQ(p + step, CharNextA(p)) << p - text;
    p = CharNextA(p);
  }
  EXPECT_EQ(p, CharNextA(p)) << "at the NUL";
  EXPECT_FALSE(IsCharAlphaA('\xC5'));
  EXPECT_TRUE(IsLetterCharacter("\xC5\x81"));
  EXPECT_FALSE(IsLetterCharacter("\xE2\x82\xAC")) << "the euro sign";
  EXPECT_EQ('\xE9', CharUpperCharA('\xE9'));
  char upper[] = "c:\\\xC5\x82ukasz";
  EXPECT_STREQ("C:\\\xC5\x82UKASZ", CharUpperA(upper));
  portable::SetAnsiCodePage(1252);
}

}  // namespace
