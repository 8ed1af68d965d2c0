// AddCandidate: probing, the normal form, duplicates and the 20 entries.
#include "discovery/candidate_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "discovery/path_buffer.h"
#include "platform/portable/ansi_code_page.h"
#include "platform/trace.h"
#include "tests/unit/discovery/test_machine.h"

namespace {

using discovery::AddCandidate;
using discovery::CandidateList;
using Texts = std::vector<std::string>;

void Add(std::string text) {
  char buffer[discovery::kPathBufferSize];
  std::strcpy(buffer, text.c_str());
  AddCandidate(buffer, sizeof buffer);
}

TEST(AddCandidate, ProbesAndNormalisesEachFolder) {
  struct Case {
    Texts folders;         // existing on the machine
    std::string input;
    Texts listed;          // as the folder list shows it
  };
  const Case cases[] = {
      {{"C:\\Program Files\\Adobe\\Photoshop CS2\\Plug-ins"}, "c:\\program files\\adobe\\photoshop cs2\\plug-ins",
       {"C:\\Program Files\\Adobe\\Photoshop Cs2\\Plug-Ins\\Quillmar\\"}},
      // An existing maker folder is cut off (and shown again through the flag).
      {{"C:\\Tools\\Photoshop 7.0\\Plug-ins\\Quillmar\\Filters"}, "C:\\Tools\\Photoshop 7.0\\Plug-ins\\Quillmar\\Filters",
       {"C:\\Tools\\Photoshop 7.0\\Plug-Ins\\Quillmar\\"}},
      {{"D:\\Quillmar"}, "D:\\Quillmar\\", {"D:\\Quillmar\\"}},
      // Only the first "quil" is looked at; here a 'y' comes before it.
      {{"C:\\myquilts\\quillmar"}, "c:\\myquilts\\quillmar\\", {"C:\\Myquilts\\Quillmar\\Quillmar\\"}},
      {{"C:\\App\\Plug-ins"}, "C:\\App\\Plug-ins\\\"", {"C:\\App\\Plug-Ins\\Quillmar\\"}},
      {{"C:\\App\\Plug-ins"}, "C:\\App\\Plug-ins2", {"C:\\App\\Plug-Ins\\Quillmar\\"}},
      {{"C:\\App"}, "C:\\App\\Plug-ins2", {"C:\\App\\Quillmar\\"}},
      {{"C:\\App\\Plug-ins"}, "C:\\App\\Plug-ins\\filter.8bf", {"C:\\App\\Plug-Ins\\Quillmar\\"}},
      {{"D:\\y"}, "D:\\x", {}},  // the drive root is never tried
      {{}, "D:\\", {}},
      {{"C:\\Program Files\\iGrafx\\Plug-ins"}, "C:\\Program Files\\iGrafx\\Plug-ins", {"C:\\Program Files\\Igrafx\\Plug-Ins\\"}},
      {{"C:\\IGRAFX"}, "c:\\IgRaFx", {"C:\\Igrafx\\"}},
      {{"C:\\3dsmax\\x-ray 2.0"}, "c:\\3dsmax\\x-ray 2.0\\", {"C:\\3Dsmax\\X-Ray 2.0\\Quillmar\\"}},
      {{"C:\\ab"}, "C:\\ab\\cd\\ef", {}},  // the probe never goes above the parent
      // Windows enters a folder without the spaces and dots that end the last
      // part: the entry is that folder, not one named with them.
      {{"C:\\Ed\\plugin"}, "C:\\Ed\\ proinstuff", {"C:\\Ed\\Quillmar\\"}},
      {{"C:\\Ed\\plugin"}, "C:\\Ed\\plugin. x", {"C:\\Ed\\Plugin\\Quillmar\\"}},
      {{"C:\\Ed\\plugin"}, "C:\\Ed\\plugin .. \\", {"C:\\Ed\\Plugin\\Quillmar\\"}},
      {{"C:\\Ed\\plugin"}, "C:\\Ed\\plugin\\.. ", {"C:\\Ed\\Plugin\\Quillmar\\"}},  // a name, not a step up
      {{"C:\\Ed"}, "C:\\Ed\\Gone\\..x", {}},  // ".." ends the probe
      {{"C:\\Ed"}, "C:\\ .x", {}},              // what is left is the drive root
      {{"C:\\Ed"}, "C:\\.", {}},
      {{"C:\\Ed"}, "C:\\Ed\\...", {}},           // dots alone, however many
      {{"C:\\Ed"}, "C:\\\\ x", {}},
      {{"C:\\Ed"}, "C:\\\\\\", {}},           // doubled separators name the root too
      {{"C:\\Ed\\plugin"}, "C:/Ed/plugin. x", {"C:\\Ed\\Plugin\\Quillmar\\"}},  // a slash is a backslash
      {{"C:\\Ed"}, "C:/Ed/Gone/x", {}},           // never above the parent, with slashes too
      // Relative texts name no fixed folder: they are not probed.
      {{"C:\\App\\Plug-ins"}, "C:App\\Plug-ins", {}},
      {{"C:\\App\\Plug-ins"}, "App\\Plug-ins", {}},
      {{"C:\\App\\Plug-ins"}, "\\App\\Plug-ins", {}},
      {{"C:\\quilts"}, "quilts\\x", {}},
      // A dot-dot would climb out of the folder named: offered never, though
      // the folder it resolves to exists; nor a "." the probe came down to.
      {{"C:\\windows\\system32\\igrafx"}, "C:\\windows\\system32\\igrafx\\..", {}},
      {{"C:\\App\\Plug-ins"}, "C:\\App\\Plug-ins\\.x", {}},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    for (const auto& folder : c.folders) machine.Folder(folder);
    if (c.input.find("filter.8bf") != std::string::npos) machine.File(c.input, "8BF");
    Add(c.input);
    EXPECT_EQ(c.listed, TestMachine::Listed()) << c.input;
  }
}

// Code page 932: "\x95\x5C" (a kanji) and "\x83\x5C" (katakana so) end in
// the byte of a backslash; "\x83\x74" and "\x83\x67" in ASCII letters.
TEST(AddCandidate, DoubleByteFoldersAreListedExactlyAsTheyExist) {
  ASSERT_TRUE(plat::portable::SetAnsiCodePage(932));
  struct Case {
    std::string folder;  // existing on the machine
    std::string input;
    Texts listed;
  };
  const Case cases[] = {
      {"C:\\\x83\x5C\x83\x74\x83\x67\\\x95\x5C", "c:\\\x83\x5C\x83\x74\x83\x67\\\x95\x5C",
       {"C:\\\x83\x5C\x83\x74\x83\x67\\\x95\x5C\\Quillmar\\"}},
      {"C:\\\x95\x5C", "C:\\\x95\x5C\\", {"C:\\\x95\x5C\\Quillmar\\"}},
      // The probe drops characters, not bytes, down to the parent.
      {"C:\\\x95\x5C", "C:\\\x95\x5C\\\x83\x5Cx.exe", {"C:\\\x95\x5C\\Quillmar\\"}},
      // "quil" after a character ending in 0x5C is no maker folder.
      {"C:\\App\\\x83\x5Cquil", "C:\\App\\\x83\x5Cquil", {"C:\\App\\\x83\x5CQuil\\Quillmar\\"}},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    machine.Folder(c.folder);
    Add(c.input);
    EXPECT_EQ(c.listed, TestMachine::Listed()) << c.input;
  }
  plat::portable::SetAnsiCodePage(1252);
}

TEST(AddCandidate, ProbeTriesShorterPrefixesDownToTheParentOnly) {
  TestMachine machine;
  machine.Folder("C:\\ab");
  plat::trace::Start();
  Add("C:\\ab\\cd\\");
  Add("C:\\xy\\z");
  Add("C:\\ab\\..x");  // ".." ends the probe untried: it would name C:\, above the parent
  const Texts expected = {
      "SetCurrentDirectoryA(\"C:\\ab\\cd\")",  "SetCurrentDirectoryA(\"C:\\ab\\c\")",
      "SetCurrentDirectoryA(\"C:\\ab\\\")",    "SetCurrentDirectoryA(\"C:\\xy\\z\")",
      "SetCurrentDirectoryA(\"C:\\xy\\\")",    "SetCurrentDirectoryA(\"C:\\ab\\..x\")",
  };
  EXPECT_EQ(expected, plat::trace::Stop());
  EXPECT_EQ(Texts{"C:\\Ab\\Quillmar\\"}, TestMachine::Listed());
}

TEST(AddCandidate, KeepsTheFirstOfEqualFoldersInOrderOfAddition) {
  TestMachine machine;
  machine.Folder("C:\\B");
  machine.Folder("C:\\A");
  Add("C:\\B");
  Add("c:\\a\\");
  Add("C:\\B\\");
  Add("C:\\A");
  Add("C:\\A. ");
  Add("C:\\a .x");
  EXPECT_EQ((Texts{"C:\\B\\Quillmar\\", "C:\\A\\Quillmar\\"}), TestMachine::Listed());
}

TEST(AddCandidate, HoldsAtMostTwentyFolders) {
  TestMachine machine;
  Texts expected;
  for (int i = 1; i <= 21; ++i) {
    const std::string folder = "C:\\F" + std::to_string(i);
    machine.Folder(folder);
    Add(folder);
    if (i <= 20) expected.push_back(folder + "\\Quillmar\\");
  }
  Add("C:\\F3");
  EXPECT_EQ(expected, TestMachine::Listed());
  for (const auto& entry : CandidateList) EXPECT_EQ(1, entry.makerSubfolder);
}

// A folder found again keeps its place and its search; its machines change
// only for a finding that rests on more (the editor over a guess).
TEST(AddCandidate, AFolderFoundAgainTakesMachinesThatRestOnMore) {
  using discovery::Finding;
  using discovery::MachinesBasis;
  const Finding none{"walk", discovery::kMachinesUnknown, MachinesBasis::None, nullptr};
  const Finding guess{"guess", discovery::kMachineX86, MachinesBasis::Location, "place"};
  const Finding editor{"editor", discovery::kMachineX64, MachinesBasis::Editor, "program"};
  const Finding otherEditor{"other", discovery::kMachineArm64, MachinesBasis::Editor, "other program"};
  struct Case {
    std::vector<Finding> findings;  // in order, all of the same folder
    discovery::MachineSet machines;
    const char* reason;
  };
  const Case cases[] = {
      {{none, guess}, discovery::kMachineX86, "place"},
      {{guess, editor}, discovery::kMachineX64, "program"},
      {{none, editor, guess}, discovery::kMachineX64, "program"},
      {{editor, otherEditor}, discovery::kMachineX64, "program"},
      {{none, none}, discovery::kMachinesUnknown, nullptr},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    machine.Folder("C:\\Ed");
    for (const Finding& finding : c.findings) {
      char buffer[discovery::kPathBufferSize] = "C:\\Ed";
      AddCandidate(buffer, sizeof buffer, finding);
    }
    const auto& entry = CandidateList[0];
    EXPECT_STREQ(c.findings.front().foundBy, entry.foundBy);
    EXPECT_EQ(c.machines, entry.machines) << c.findings.front().foundBy << " then " << c.findings.back().foundBy;
    EXPECT_STREQ(c.reason, entry.machinesReason);
    EXPECT_EQ('\0', CandidateList[1].path[0]);
  }
}

TEST(AddCandidate, AFindingWithoutMakerSubfolderListsTheFolderItself) {
  TestMachine machine;
  machine.Folder("C:\\Ed\\Plugins");
  discovery::Finding finding;
  finding.makerSubfolder = false;
  char buffer[discovery::kPathBufferSize] = "C:\\Ed\\Plugins";
  AddCandidate(buffer, sizeof buffer, finding);
  EXPECT_EQ((Texts{"C:\\Ed\\Plugins\\"}), TestMachine::Listed());
}

TEST(InitCandidateList, EmptiesEveryEntryAndSetsTheMakerFlag) {
  TestMachine machine;
  machine.Folder("C:\\igrafx");
  Add("C:\\igrafx");
  ASSERT_EQ(0, CandidateList[0].makerSubfolder);
  discovery::InitCandidateList();
  for (const auto& entry : CandidateList) {
    EXPECT_EQ('\0', entry.path[0]);
    EXPECT_EQ(1, entry.makerSubfolder);
  }
}

}  // namespace
