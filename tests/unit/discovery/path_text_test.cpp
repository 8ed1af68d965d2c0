// The path text rules, case by case (Windows-1252 text: 0xE9 is e acute).
#include "discovery/path_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "discovery/path_buffer.h"
#include "platform/portable/ansi_code_page.h"

namespace {

using namespace discovery;

struct Buffer {
  char text[kPathBufferSize];
  explicit Buffer(const std::string& initial) {
    std::memset(text, '#', sizeof text);
    // copy() rather than memcpy: GCC 12 misjudges the bounds of a memcpy from
    // a temporary string (-Warray-bounds).
    text[initial.copy(text, sizeof text - 1)] = '\0';
  }
};

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(StripLeadingNonLetters, DropsEverythingBeforeTheFirstLetter) {
  const TextCase cases[] = {
      {"C:\\Dir", "C:\\Dir"},
      {"\"C:\\App\\Plug-ins\\\"", "C:\\App\\Plug-ins\\\""},  // the closing mark stays
      {"** 1:C:\\x", "C:\\x"},
      {"1.0", ""},
      {"", ""},
      {"\"", ""},
      {"%ProgramFiles%\\Ed", "ProgramFiles%\\Ed"},
      {"\"\xE9t\xE9", "\xE9t\xE9"},  // an accented letter is a letter
      {"\xA9 C:", "C:"},            // the copyright sign isn't
  };
  for (const auto& c : cases) {
    Buffer buffer(c.input);
    EXPECT_EQ(buffer.text, StripLeadingNonLetters(buffer.text));
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }
}

TEST(StripLeadingNonLetters, LongTextIsCutTo390OnlyWhenItDoesNotStartWithALetter) {
  Buffer quoted("\"C" + std::string(393, 'x'));  // 395 characters
  StripLeadingNonLetters(quoted.text);
  EXPECT_EQ("C" + std::string(388, 'x'), quoted.text);  // cut to 390, then the mark goes

  Buffer plain("C" + std::string(394, 'x'));
  StripLeadingNonLetters(plain.text);
  EXPECT_EQ(395u, std::strlen(plain.text));
}

TEST(CutAfterLast, EndsAfterTheLastInnerOccurrence) {
  const TextCase cases[] = {
      {"C:\\Dir\\app.exe", "C:\\Dir\\"},
      {"C:\\Dir\\", "C:\\"},  // the last character is never examined
      {"\\abc", "\\abc"},     // nor is the first
      {"abc\\", "abc\\"},
      {"\\", "\\"},
      {"", ""},
      {"\"C:\\Apps\\Editor\\editor.exe\" \"%1\"", "\"C:\\Apps\\Editor\\"},
      {"\"C:\\Apps\\ed.exe\" \"%1\\x\"", "\"C:\\Apps\\ed.exe\" \"%1\\"},
  };
  for (const auto& c : cases) {
    Buffer buffer(c.input);
    EXPECT_EQ(buffer.text, CutAfterLast(buffer.text, '\\'));
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }
}

TEST(EnsureTrailingBackslash, AppendsOneWhenMissingAndRefusesWithoutRoom) {
  Buffer missing("C:\\A");
  EXPECT_EQ(missing.text, EnsureTrailingBackslash(missing.text, sizeof missing.text));
  EXPECT_STREQ("C:\\A\\", missing.text);

  Buffer present("C:\\A\\");
  EnsureTrailingBackslash(present.text, sizeof present.text);
  EXPECT_STREQ("C:\\A\\", present.text);

  // "C:\A" needs 6 bytes with the backslash and the NUL.
  Buffer tight("C:\\A");
  EXPECT_EQ(tight.text, EnsureTrailingBackslash(tight.text, 6));
  Buffer full("C:\\A");
  EXPECT_EQ(nullptr, EnsureTrailingBackslash(full.text, 5));
  EXPECT_STREQ("C:\\A", full.text);
  EXPECT_EQ('#', full.text[5]);
}

TEST(JoinPath, JoinsWithOneBackslashAndRefusesWhatWouldNotFit) {
  struct Case {
    std::string destination;
    const char* base;
    const char* name;
    std::size_t capacity;
    std::string expected;  // "" when refused (the destination then unchanged)
  };
  const Case cases[] = {
      {"C:\\Fw", nullptr, "plug-ins", kPathBufferSize, "C:\\Fw\\plug-ins"},
      {"C:\\Fw\\", nullptr, "plug-ins", kPathBufferSize, "C:\\Fw\\plug-ins"},
      {"old", "App Paths", "fireworks.exe", kPathBufferSize, "App Paths\\fireworks.exe"},
      {"old", "PI3.Image\\", "shell", kPathBufferSize, "PI3.Image\\shell"},
      {"C:\\A", nullptr, "xyz", 9, "C:\\A\\xyz"},  // 8 characters and the NUL: fits exactly
      {"C:\\A", nullptr, "xyzw", 9, ""},
      {"old", "C:\\A", "xyzw", 9, ""},
  };
  for (const auto& c : cases) {
    Buffer buffer(c.destination);
    char* result = JoinPath(buffer.text, c.capacity, c.name, c.base);
    if (c.expected.empty()) {
      EXPECT_EQ(nullptr, result);
      EXPECT_EQ(c.destination, buffer.text);
    } else {
      EXPECT_EQ(buffer.text, result);
      EXPECT_EQ(c.expected, buffer.text);
    }
    if (c.capacity < sizeof buffer.text) {
      EXPECT_EQ('#', buffer.text[c.capacity]) << "written past the capacity";
    }
  }
}

TEST(CapitaliseWords, RaisesTheFirstCharacterAndAsciiLettersAfterNonLetters) {
  const TextCase cases[] = {
      {"c:\\3dsmax\\x-ray 2.0\\", "C:\\3Dsmax\\X-Ray 2.0\\"},
      {"C:\\PROGRAM FILES\\ADOBE\\PHOTOSHOP CS2\\PLUG-INS\\", "C:\\Program Files\\Adobe\\Photoshop Cs2\\Plug-Ins\\"},
      {"a_b[c`d", "A_B[C`D"},
      {"a\x80" "b", "A\x80" "B"},                  // a non-letter byte above the range still raises the next
      {"c:\\caf\xE9s\\\xE9xtra", "C:\\Caf\xE9s\\\xE9xtra"},  // no raise after an accented letter; \xE9 kept
      {"\xE9t\xE9", "\xC9t\xE9"},                  // the first character goes through the system's upper-casing
      {"c:\\\xC0la", "C:\\\xC0la"},                // upper-case accented letters keep their case too
      {"", ""},
  };
  for (const auto& c : cases) {
    Buffer buffer(c.input);
    CapitaliseWords(buffer.text);
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }
}

TEST(SameTextIgnoringAsciiCase, IgnoresOnlyTheCaseOfAToZ) {
  EXPECT_TRUE(SameTextIgnoringAsciiCase("C:\\Program Files\\Setup.EXE", "c:\\program files\\setup.exe"));
  EXPECT_TRUE(SameTextIgnoringAsciiCase("", ""));
  EXPECT_FALSE(SameTextIgnoringAsciiCase("C:\\a", "C:\\a\\"));
  EXPECT_FALSE(SameTextIgnoringAsciiCase("C:\\a\\", "C:\\a"));
  EXPECT_FALSE(SameTextIgnoringAsciiCase("\xC0", "\xE0")) << "letters beyond ASCII keep their case";
  EXPECT_FALSE(SameTextIgnoringAsciiCase("[", "{"));
}

TEST(LowerCaseAscii, ChangesOnlyAToZ) {
  Buffer buffer("ABC xyz \xC0\xC9 [Z]");
  LowerCaseAscii(buffer.text);
  EXPECT_STREQ("abc xyz \xC0\xC9 [z]", buffer.text);
}

// The cases of one program code page; Windows-1252 again after each.
template <unsigned kCodePage>
class InCodePage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::portable::SetAnsiCodePage(kCodePage)); }
  void TearDown() override { plat::portable::SetAnsiCodePage(1252); }
};

// Code page 932, as on Japanese Windows: a character's second byte may be a
// backslash or an ASCII letter. "\x95\x5C" is a kanji (hyo), "\x83\x5C" the
// katakana so, "\x83\x74" fu, "\x83\x67" to, "\x83\x41" a.
using DoubleByteText = InCodePage<932>;

#define HYO "\x95\x5C"
#define SOFUTO "\x83\x5C\x83\x74\x83\x67"
#define KATA_A "\x83\x41"

TEST_F(DoubleByteText, ASecondByteIsNeverABackslash) {
  Buffer ends("C:\\" HYO);
  EXPECT_FALSE(EndsWithBackslash(ends.text));
  EXPECT_NE(nullptr, EnsureTrailingBackslash(ends.text, sizeof ends.text));
  EXPECT_STREQ("C:\\" HYO "\\", ends.text);
  EXPECT_NE(nullptr, EnsureTrailingBackslash(ends.text, sizeof ends.text));
  EXPECT_STREQ("C:\\" HYO "\\", ends.text) << "a real backslash is not doubled";

  Buffer joined("");
  EXPECT_NE(nullptr, JoinPath(joined.text, sizeof joined.text, "Quillmar\\", "C:\\" SOFUTO "\\" HYO));
  EXPECT_STREQ("C:\\" SOFUTO "\\" HYO "\\Quillmar\\", joined.text);

  const TextCase cuts[] = {
      {"C:\\" HYO HYO, "C:\\"},
      {"C:\\" SOFUTO "\\app.exe", "C:\\" SOFUTO "\\"},
      {"C:\\Dir\\" HYO, "C:\\Dir\\"},
  };
  for (const auto& c : cuts) {
    Buffer buffer(c.input);
    CutAfterLast(buffer.text, '\\');
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }
}

TEST_F(DoubleByteText, CaseChangesTouchSingleByteLettersOnly) {
  Buffer capitalised("c:\\" SOFUTO "\\" KATA_A "bc\\x" HYO "y");
  CapitaliseWords(capitalised.text);
  EXPECT_STREQ("C:\\" SOFUTO "\\" KATA_A "Bc\\X" HYO "Y", capitalised.text)
      << "a two-byte character is no letter: the letter after it is raised, its own bytes stay";

  Buffer lowered("AB" KATA_A "C");
  LowerCaseAscii(lowered.text);
  EXPECT_STREQ("ab" KATA_A "c", lowered.text);

  char out[8];
  std::memset(out, '#', sizeof out);
  CopyLowerCaseAscii("AB" HYO "CD", out, 4);
  EXPECT_STREQ("ab", out) << "a character is copied whole or not at all";
  CopyLowerCaseAscii("A" KATA_A "B", out, sizeof out);
  EXPECT_STREQ("a" KATA_A "b", out);
}

TEST_F(DoubleByteText, SameTextComparesSecondBytesAsTheyAre) {
  // "\x83\x41" and "\x83\x61" are two different katakana.
  EXPECT_FALSE(SameTextIgnoringAsciiCase("C:\\" KATA_A, "C:\\\x83\x61"));
  EXPECT_TRUE(SameTextIgnoringAsciiCase("C:\\" KATA_A "\\Setup.exe", "c:\\" KATA_A "\\SETUP.EXE"));
}

TEST_F(DoubleByteText, LettersAndWordsAreFoundOnlyAtCharacters) {
  Buffer stripped("\"" KATA_A "C:\\x");
  StripLeadingNonLetters(stripped.text);
  EXPECT_STREQ("C:\\x", stripped.text) << "the second byte of a character is no letter";

  Buffer found("\x83quil\x83qquil");  // 0x83 'q' is one character
  EXPECT_EQ(found.text + 7, FindText(found.text, "quil"));
  Buffer none("\x83quil");
  EXPECT_EQ(nullptr, FindText(none.text, "quil"));

  // Cut to at most 390 bytes, never inside a character.
  Buffer longText("\"" + std::string(388, 'x') + HYO + "yy");
  StripLeadingNonLetters(longText.text);
  EXPECT_EQ(std::string(388, 'x'), longText.text);
}

// UTF-8, the program's code page where the system honours its manifest: a
// character is one to four bytes, every byte of one beyond ASCII 0x80 or
// above. "\xC5\x81" is L with stroke, "\xC5\x82" l with stroke, "\xCF\x89"
// small omega, "\xE8\xA1\xA8" the kanji hyo, "\xE2\x82\xAC" the euro sign (no
// letter), "\xF0\x9D\x84\x9E" a musical symbol of four bytes (no letter).
using Utf8Text = InCodePage<65001>;

#define L_STROKE "\xC5\x81"
#define l_STROKE "\xC5\x82"
#define OMEGA "\xCF\x89"
#define KANJI "\xE8\xA1\xA8"
#define EURO "\xE2\x82\xAC"
#define CLEF "\xF0\x9D\x84\x9E"

// A quotation mark, `count` x and `tail`: a text longer than 390 bytes that
// doesn't begin with a letter.
std::string QuotedXs(std::size_t count, const char* tail) {
  std::string text(1, '"');
  text.append(count, 'x');
  return text.append(tail);
}

TEST_F(Utf8Text, CutsNeverSplitACharacter) {
  // StripLeadingNonLetters cuts a long text to at most 390 bytes first.
  const TextCase strips[] = {
      {QuotedXs(388, L_STROKE "yy"), std::string(388, 'x')},
      {QuotedXs(387, KANJI "yy"), std::string(387, 'x')},
      {QuotedXs(386, CLEF "yy"), std::string(386, 'x')},
      {QuotedXs(385, CLEF "yy"), std::string(385, 'x').append(CLEF)},
      {EURO L_STROKE "ukasz", L_STROKE "ukasz"},  // a letter of two bytes is a letter
      {KANJI "\\x", KANJI "\\x"},
      {CLEF "\\x", "x"},
  };
  for (const auto& c : strips) {
    Buffer buffer(c.input);
    StripLeadingNonLetters(buffer.text);
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }

  Buffer fitted("ab" KANJI "c");
  CutToFit(fitted.text, 4);
  EXPECT_STREQ("ab", fitted.text);

  char out[8];
  std::memset(out, '#', sizeof out);
  CopyLowerCaseAscii("AB" KANJI "CD", out, 5);
  EXPECT_STREQ("ab", out) << "a character is copied whole or not at all";
  CopyLowerCaseAscii("A" CLEF "B", out, sizeof out);
  EXPECT_STREQ("a" CLEF "b", out);

  Buffer last("C:\\" KANJI);
  EXPECT_EQ(last.text + 3, LastCharacter(last.text));
  EXPECT_FALSE(EndsWithBackslash(last.text));
}

TEST_F(Utf8Text, CaseChangesTouchAsciiLettersOnly) {
  const TextCase capitalised[] = {
      {"c:\\" l_STROKE "ukasz\\plug-ins", "C:\\" l_STROKE "ukasz\\Plug-Ins"},  // after a letter: kept
      {"c:\\" OMEGA "mega", "C:\\" OMEGA "mega"},
      {"c:\\caf\xC3\xA9s\\\xC3\x89xtra-\xC3\xA9t\xC3\xA9", "C:\\Caf\xC3\xA9s\\\xC3\x89xtra-\xC3\xA9t\xC3\xA9"},
      {"c:\\" EURO "x" CLEF "y", "C:\\" EURO "X" CLEF "Y"},  // after a non-letter: raised
      {L_STROKE "x", L_STROKE "x"},
      {"\xC5x", "\xC5X"},  // a lone byte is no character of UTF-8: no letter, unchanged
  };
  for (const auto& c : capitalised) {
    Buffer buffer(c.input);
    CapitaliseWords(buffer.text);
    EXPECT_EQ(c.expected, buffer.text) << c.input;
  }
  Buffer lowered("AB" L_STROKE "C");
  LowerCaseAscii(lowered.text);
  EXPECT_STREQ("ab" L_STROKE "c", lowered.text);

  EXPECT_FALSE(SameTextIgnoringAsciiCase("C:\\" L_STROKE "ukasz", "c:\\" l_STROKE "ukasz"))
      << "letters beyond ASCII keep their case";
  EXPECT_TRUE(SameTextIgnoringAsciiCase("C:\\" L_STROKE "UKASZ\\" KANJI, "c:\\" L_STROKE "ukasz\\" KANJI));
}

}  // namespace
