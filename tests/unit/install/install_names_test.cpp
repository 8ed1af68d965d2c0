// The name rules of the installation: the resource name's normalisation, the
// check that a name is a plain file of the folder, the preset table and the
// SkipList.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "install/file_name_check.h"
#include "install/preset_table.h"
#include "install/resource_name.h"
#include "install/skip_list.h"

namespace {

using install::FileNameProblem;

// Test names from a case's text: its index, then letters and digits.
std::string CaseName(std::size_t index, const char* text) {
  std::string name = std::to_string(index) + "_";
  for (const char* p = text; *p; ++p) {
    const char ch = *p;
    name += ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) ? ch : '_';
  }
  return name;
}

std::string Normalised(const std::string& name) {
  std::string buffer = name;
  const char* result = install::NormaliseResourceName(buffer.data());
  EXPECT_EQ(buffer.data(), result) << "the text is rewritten in place";
  return buffer.c_str();
}

struct NameCase {
  const char* resource;
  const char* normalised;
};

std::string NameCaseName(const ::testing::TestParamInfo<NameCase>& info) {
  return CaseName(info.index, info.param.resource);
}

class Normalisation : public ::testing::TestWithParam<NameCase> {};

TEST_P(Normalisation, GivesTheFileName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(c.normalised, Normalised(c.resource)) << c.resource;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Normalisation,
                         ::testing::Values(NameCase{"QUILLMAR++.8BF", "Quillmar++.8bf"},
                                           NameCase{"MY_FILTER.8BF", "My Filter.8bf"},
                                           NameCase{"PRESETS__SKETCHES:BIN", "PresetsSketchesbin"},
                                           NameCase{"V1.0_README.TXT", "V1.0 Readme.txt"},
                                           NameCase{"X___Y", "X Y"},
                                           NameCase{"A::B", "A:b"},
                                           NameCase{"ABC_", "Abc_"}),
                         NameCaseName);

INSTANTIATE_TEST_SUITE_P(
    Consequences, Normalisation,
    ::testing::Values(
        NameCase{"HELLO WORLD", "Hello World"},        // a letter after a space
        NameCase{"X1Y2Z", "X1Y2Z"},                     // after a digit other than 8
        NameCase{"X8Y", "X8y"},                         // but not after an 8
        NameCase{"A+B-C=D", "A+B-C=D"},                 // after any other sign
        NameCase{"IT'S.NAME", "It's.name"},             // not after an apostrophe or a full stop
        NameCase{"__AB", "Ab"},                         // a leading double underscore
        NameCase{"A__B__C", "ABC"},                     // double underscores go, the next is upper-cased
        NameCase{"AB__", "Ab"},                         // at the end: removed, nothing follows
        NameCase{"X_Y_", "X Y_"},                       // the last character is never looked at
        NameCase{"AB:", "Ab:"},                         // a trailing colon stays
        NameCase{"A:::B", "A:b"},                       // each colon removed skips the next one
        NameCase{"A:B", "Ab"},                          // the character after a colon keeps its case
        NameCase{"A__:B", "Ab"},                        // a colon after a double underscore
        NameCase{"A", "A"},                             // one character
        NameCase{"", ""},                               // nothing
        NameCase{"mixed Case", "Mixed Case"},           // lower-cased first
        NameCase{"\xC9T\xC9", "\xC9t\xC9"},             // accented letters are letters of the code page
        NameCase{"A\xD7" "B", "A\xD7" "B"}),           // the multiplication sign is none
    NameCaseName);

TEST(NormalisationBuffer, NeverWritesPastTheTextsEnd) {
  // Two underscores at the end shorten the text to where the loop stands.
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  std::memcpy(buffer, "AB__", 5);
  install::NormaliseResourceName(buffer);
  EXPECT_STREQ("Ab", buffer);
  EXPECT_EQ('#', buffer[5]);
  EXPECT_EQ('#', buffer[7]);
}

struct FileNameCase {
  const char* name;
  const char* problem;  // null: a plain file name
};

std::string FileNameCaseName(const ::testing::TestParamInfo<FileNameCase>& info) {
  return CaseName(info.index, info.param.name);
}

class FileNameCheck : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameCheck, TellsWhyANameIsRefused) {
  const FileNameCase& c = GetParam();
  const char* problem = FileNameProblem(c.name);
  if (!c.problem) {
    EXPECT_EQ(nullptr, problem) << c.name;
  } else {
    ASSERT_NE(nullptr, problem) << c.name;
    EXPECT_STREQ(c.problem, problem) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlainNames, FileNameCheck,
    ::testing::Values(FileNameCase{"Quillmar++.8bf", nullptr}, FileNameCase{"My Filter.8bf", nullptr},
                      FileNameCase{"V1.0 Readme.txt", nullptr}, FileNameCase{"Abc_", nullptr},
                      FileNameCase{"...a", nullptr}, FileNameCase{"Console.txt", nullptr},
                      FileNameCase{"Com10", nullptr}, FileNameCase{"Lpt", nullptr}, FileNameCase{"Nul_", nullptr},
                      FileNameCase{"Auxiliary.8bf", nullptr}, FileNameCase{"Com1a.txt", nullptr},
                      FileNameCase{"Conin", nullptr}, FileNameCase{"\xC9t\xC9.txt", nullptr},
                      FileNameCase{"My%File", nullptr},
                      // Not shaped as a short alias: a tilde without a digit, a base or
                      // extension too long, two dots, the digit in the extension.
                      FileNameCase{"Filter~a.8bf", nullptr}, FileNameCase{"Longfilt~1.8bf", nullptr},
                      FileNameCase{"Filt~1.8bfx", nullptr}, FileNameCase{"A~1.b.c", nullptr},
                      FileNameCase{"Filter.~1", nullptr}, FileNameCase{"~", nullptr}),
    FileNameCaseName);

INSTANTIATE_TEST_SUITE_P(
    RefusedNames, FileNameCheck,
    ::testing::Values(
        FileNameCase{"", "empty name"}, FileNameCase{".", "name is . or .."}, FileNameCase{"..", "name is . or .."},
        FileNameCase{"A:b", "name contains a colon"},  // a data stream of A
        FileNameCase{"..\\..\\Escape.txt", "name contains a folder separator"},
        FileNameCase{"Sub/File.txt", "name contains a folder separator"},
        FileNameCase{"a<b", "name contains a character Windows forbids"},
        FileNameCase{"a>b", "name contains a character Windows forbids"},
        FileNameCase{"Quote\"d", "name contains a character Windows forbids"},
        FileNameCase{"Pipe|X", "name contains a character Windows forbids"},
        FileNameCase{"Ask?", "name contains a character Windows forbids"},
        FileNameCase{"Star*", "name contains a character Windows forbids"},
        FileNameCase{"Tab\tX", "name contains a control character"},
        FileNameCase{"Trailing.", "name ends in a dot"}, FileNameCase{"Space ", "name ends in a space"},
        FileNameCase{"Con", "device name"}, FileNameCase{"con", "device name"}, FileNameCase{"CON.txt", "device name"},
        FileNameCase{"Con .txt", "device name"}, FileNameCase{"Prn.x.y", "device name"},
        FileNameCase{"Aux", "device name"}, FileNameCase{"Nul.8bf", "device name"},
        FileNameCase{"Com0", "device name"}, FileNameCase{"Com1", "device name"}, FileNameCase{"Lpt9.txt", "device name"},
        FileNameCase{"Com\xB9", "device name"}, FileNameCase{"Lpt\xB3.log", "device name"},
        FileNameCase{"Conin$", "device name"}, FileNameCase{"CONOUT$.log", "device name"},
        FileNameCase{"Filter~1.8bf", "name could be a short-name alias of another file"},
        FileNameCase{"PROGRA~2", "name could be a short-name alias of another file"},
        FileNameCase{"~1", "name could be a short-name alias of another file"},
        FileNameCase{"Ab~12345.t", "name could be a short-name alias of another file"}),
    FileNameCaseName);

TEST(PresetTable, RowsAndSizes) {
  ASSERT_EQ(3u, std::size(install::kPresetTable));
  EXPECT_EQ(768u, install::kPresetTable[0].RequiredSize());
  EXPECT_EQ(2048u, install::kPresetTable[1].RequiredSize());
  EXPECT_EQ(1536u, install::kPresetTable[2].RequiredSize());
}

TEST(PresetTable, MarkersAreFoundAnywhereAndCaseSensitively) {
  const struct {
    const char* name;
    const char* marker;  // of the row found, or null
  } cases[] = {
      {"PresetsSketchesbin", "PresetsSketchesbin"},
      {"My PresetsBouquetsbin.old", "PresetsBouquetsbin"},
      {"PresetsPatternsbin", "PresetsPatternsbin"},
      // Two markers: the first row of the table wins, wherever the markers stand.
      {"PresetsBouquetsbin PresetsSketchesbin", "PresetsSketchesbin"},
      {"PresetsPatternsbinPresetsBouquetsbin", "PresetsBouquetsbin"},
      {"presetssketchesbin", nullptr},
      {"Presets Sketches.bin", nullptr},
  };
  for (const auto& c : cases) {
    const install::PresetRow* row = install::FindPresetRow(c.name);
    if (!c.marker) {
      EXPECT_EQ(nullptr, row) << c.name;
    } else {
      ASSERT_NE(nullptr, row) << c.name;
      EXPECT_STREQ(c.marker, row->marker) << c.name;
    }
  }
}

TEST(PresetTable, ValueNamesHaveAtLeastTwoDigits) {
  char name[install::kValueNameSize];
  install::FormatPresetValueName(install::kPresetTable[0], 1, name);
  EXPECT_STREQ("Portrait01", name);
  install::FormatPresetValueName(install::kPresetTable[1], 16, name);
  EXPECT_STREQ("Bouquet16", name);
  install::FormatPresetValueName(install::kPresetTable[2], 9, name);
  EXPECT_STREQ("Patterns09", name);
  install::FormatPresetValueName(install::kPresetTable[0], 100, name);
  EXPECT_STREQ("Portrait100", name);
}

class SkipListTest : public ::testing::Test {
 protected:
  void SetUp() override { install::InitSkipList(); }
};

TEST_F(SkipListTest, StartsEmptyWithFlagsSet) {
  for (const auto& entry : install::SkipList) {
    EXPECT_EQ('\0', entry.path[0]);
    EXPECT_EQ(1, entry.makerSubfolder);
  }
  EXPECT_EQ(nullptr, install::FindSkipName("Stonecarve.8bf"));
}

TEST_F(SkipListTest, FindsANameAsACaseSensitiveSubstring) {
  ASSERT_TRUE(install::AddSkipName("Stonecarve"));
  EXPECT_STREQ("Stonecarve", install::FindSkipName("Stonecarve.8bf"));
  EXPECT_STREQ("Stonecarve", install::FindSkipName("Old Stonecarve Presets"));
  EXPECT_EQ(nullptr, install::FindSkipName("Xstonecarve.8bf"));
  EXPECT_EQ(nullptr, install::FindSkipName("STONECARVE.8BF"));
}

TEST_F(SkipListTest, ATwentyFirstNameIsDroppedAndTheFirstTwentyStillApply) {
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(install::AddSkipName(("Component" + std::to_string(i) + "!").c_str()));
  }
  EXPECT_FALSE(install::AddSkipName("Stonecarve"));
  EXPECT_EQ(nullptr, install::FindSkipName("Stonecarve.8bf"));
  EXPECT_STREQ("Component0!", install::FindSkipName("Component0!.8bf"));
  EXPECT_STREQ("Component19!", install::FindSkipName("Component19!.8bf"));
}

TEST_F(SkipListTest, EntriesFillFromTheFirstFreeOne) {
  ASSERT_TRUE(install::AddSkipName("First"));
  ASSERT_TRUE(install::AddSkipName("Second"));
  EXPECT_STREQ("First", install::SkipList[0].path);
  EXPECT_STREQ("Second", install::SkipList[1].path);
  EXPECT_EQ('\0', install::SkipList[2].path[0]);
}

TEST_F(SkipListTest, NamesThatCannotBeKeptWholeAreNotAdded) {
  // An empty name would match every resource; a cut one more than its own.
  EXPECT_FALSE(install::AddSkipName(""));
  EXPECT_FALSE(install::AddSkipName(std::string(400, 'S').c_str()));
  EXPECT_TRUE(install::AddSkipName(std::string(399, 'S').c_str()));
  EXPECT_EQ(399u, std::strlen(install::SkipList[0].path));
  EXPECT_EQ('\0', install::SkipList[1].path[0]);
}

}  // namespace
