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
// of PhotoDemon.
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

TEST(SearchUserFolderEditors, ExpandsTheProfileInTheUsersShellFolders) {
  TestMachine machine;
  PutUserFolders(machine);
  discovery::SearchUserFolderEditors();
  EXPECT_EQ((Texts{"C:\\Users\\Bo\\Appdata\\Roaming\\Affinity\\Photo\\1.0\\Plugins\\",
                   "C:\\Users\\Bo\\.Affinity\\Affinity\\3.0\\Plugins\\",
                   "C:\\Users\\Bo\\Appdata\\Local\\Photodemon\\Data\\8Bfplugins\\"}),
            TestMachine::Listed());
  EXPECT_EQ(discovery::kMachineX64, discovery::CandidateList[0].machines);
  EXPECT_EQ(discovery::kMachineX86, discovery::CandidateList[2].machines);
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
