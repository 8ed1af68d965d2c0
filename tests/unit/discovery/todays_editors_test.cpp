// The searches for today's editors, where the machine fixtures don't reach:
// the user's folders as Windows usually records them.
#include "discovery/todays_editors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "discovery/candidate_list.h"
#include "tests/unit/discovery/test_machine.h"

namespace {

using Texts = std::vector<std::string>;

// A REG_EXPAND_SZ value as the registry editor exports it.
std::string ExpandableValue(const std::string& name, const std::string& text) {
  std::string line = "\"" + name + "\"=hex(2):";
  char byte[8];
  for (char ch : text + '\0') {
    std::snprintf(byte, sizeof byte, "%02x,00,", static_cast<unsigned char>(ch));
    line += byte;
  }
  line.pop_back();
  return line + "\r\n";
}

// A user "Bo" whose profile holds the folders of Affinity Photo 1 and 3 and
// PhotoDemon's default folder.
void PutUserFolders(TestMachine& machine) {
  machine.Registry(
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\r\n" +
      ExpandableValue("AppData", "%USERPROFILE%\\AppData\\Roaming") +
      ExpandableValue("Local AppData", "%USERPROFILE%\\AppData\\Local") +
      "\r\n[HKEY_CURRENT_USER\\Volatile Environment]\r\n\"USERPROFILE\"=\"C:\\\\Users\\\\Bo\"\r\n");
  machine.Folder("C:\\Users\\Bo\\AppData\\Roaming\\Affinity\\Photo\\1.0\\Plugins");
  machine.Folder("C:\\Users\\Bo\\.affinity\\Affinity\\3.0\\Plugins");
  machine.Folder("C:\\Users\\Bo\\AppData\\Local\\PhotoDemon\\Data\\8bfPlugins");
}

TEST(UserFolderSearches, ExpandTheProfileInTheUsersShellFolders) {
  TestMachine machine;
  PutUserFolders(machine);
  discovery::SearchAffinityFolders();
  discovery::SearchPhotoDemon();
  EXPECT_EQ((Texts{"C:\\Users\\Bo\\Appdata\\Roaming\\Affinity\\Photo\\1.0\\Plugins\\",
                   "C:\\Users\\Bo\\.Affinity\\Affinity\\3.0\\Plugins\\",
                   "C:\\Users\\Bo\\Appdata\\Local\\Photodemon\\Data\\8Bfplugins\\Quillmar\\"}),
            TestMachine::Listed());
  EXPECT_EQ(discovery::kMachineX64, discovery::CandidateList[0].machines);
  EXPECT_EQ(discovery::kMachineX86, discovery::CandidateList[2].machines);
}

// PhotoDemon loads from the folder its settings name in place of its
// default, even when the default exists; a setting it can't use names none.
TEST(SearchPhotoDemon, TheSettingReplacesTheDefaultFolder) {
  constexpr char kSettings[] = "C:\\Users\\Bo\\AppData\\Local\\PhotoDemon\\Data\\PhotoDemon_settings.xml";
  const auto settingsNaming = [](const std::string& folder) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<pdData>\r\n<pdDataType>User Preferences</pdDataType>\r\n"
           "<Paths>\r\n<8bf>" + folder + "</8bf>\r\n</Paths>\r\n</pdData>\r\n";
  };
  struct Case {
    std::string settings;
    Texts listed;
  };
  const Case cases[] = {
      {settingsNaming("D:\\8bf &amp; more\\"), {"D:\\8Bf & More\\Quillmar\\"}},
      {settingsNaming("D:\\Missing\\"), {}},
      // Relative and dot-dot texts are never offered.
      {settingsNaming("D:\\8bf &amp; more\\..\\8bf &amp; more"), {}},
      {settingsNaming(""), {"C:\\Users\\Bo\\Appdata\\Local\\Photodemon\\Data\\8Bfplugins\\Quillmar\\"}},
      {"<pdData><pdDataType>Macro</pdDataType><Paths><8bf>D:\\8bf &amp; more</8bf></Paths></pdData>",
       {"C:\\Users\\Bo\\Appdata\\Local\\Photodemon\\Data\\8Bfplugins\\Quillmar\\"}},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    PutUserFolders(machine);
    machine.Folder("D:\\8bf & more");
    machine.File(kSettings, c.settings);
    discovery::SearchPhotoDemon();
    EXPECT_EQ(c.listed, TestMachine::Listed()) << c.settings;
  }
}

// A standard user can plant the folders of their profile: /S without /DIR
// must not take them silently.
TEST(RunTodaysEditorSearches, FoldersOfTheUsersProfileCountAsTheUsersOwn) {
  TestMachine machine;
  PutUserFolders(machine);
  discovery::RunTodaysEditorSearches();
  ASSERT_EQ(3u, TestMachine::Listed().size());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(discovery::NamedOnlyByCurrentUser(i)) << i;
}

}  // namespace
