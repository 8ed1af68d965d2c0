// The browse flow of the installer window: the real dialog (template,
// skin, discovery on an empty machine) with the folder picker's answers
// scripted, so that cancels, paths the shell can't give, and folders that
// don't exist can be chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "platform/app_dialog.h"
#include "platform/module.h"
#include "platform/testing/machine_setup.h"
#include "platform/testing/scripted_shell.h"
#include "platform/user.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_context.h"
#include "skin/skin_surface.h"

namespace {

using plat::testing::ScriptedPick;
using Kind = ScriptedPick::Kind;

constexpr char kBrowse[] = "******** BROWSE ********";
// A folder whose path fills the shell's MAX_PATH buffer (259 bytes).
const std::string kLongFolder = "C:\\Browsed\\" + std::string(248, 'x');

class BrowseFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::testing::CreateFolder("C:\\Browsed\\First"));
    ASSERT_TRUE(plat::testing::CreateFolder("C:\\Browsed\\Second"));
    ASSERT_TRUE(plat::testing::CreateFolder(kLongFolder.c_str()));
    app::Instance = plat::GetModuleHandleA(nullptr);
    app::Picker = &picker_;
    app::Surface = new skin::SkinSurface(&skin::TheSkinContext, app::Instance);
    dialog_ = plat::CreateDialogParamA(app::Instance, IDD_MAIN_NAME, nullptr, app::InstallerDialogProc, 0);
    ASSERT_NE(dialog_, nullptr);
  }

  void TearDown() override {
    if (dialog_) plat::DestroyWindow(dialog_);
    delete app::Surface;
    app::Surface = nullptr;
    app::Picker = nullptr;
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    const auto count = plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_GETCOUNT, 0, 0);
    for (plat::LRESULT i = 0; i < count; ++i) {
      char text[512] = {};
      plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_GETLBTEXT, static_cast<plat::WPARAM>(i),
                                reinterpret_cast<plat::LPARAM>(text));
      entries.emplace_back(text);
    }
    return entries;
  }

  int Selection() const {
    return static_cast<int>(plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_GETCURSEL, 0, 0));
  }

  // Selects BROWSE (the last entry) as the user does: the list's
  // selection changes and the dialog hears of it.
  void ChooseBrowse(std::vector<ScriptedPick> answers) {
    picker_.Script(std::move(answers));
    const auto last = plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_GETCOUNT, 0, 0) - 1;
    plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(last), 0);
    const plat::WPARAM selChange = static_cast<plat::WPARAM>(IDC_FOLDER_LIST) | (plat::CBN_SELCHANGE << 16);
    plat::SendMessageA(dialog_, plat::WM_COMMAND, selChange,
                       reinterpret_cast<plat::LPARAM>(plat::GetDlgItem(dialog_, IDC_FOLDER_LIST)));
  }

  plat::testing::ScriptedFolderPicker picker_;
  plat::HWND dialog_ = nullptr;
};

TEST_F(BrowseFlowTest, EmptyMachineListsBrowseAloneSelected) {
  EXPECT_EQ(Entries(), std::vector<std::string>{kBrowse});
  EXPECT_EQ(Selection(), 0);
  EXPECT_EQ(app::CandidateCount, 0);
}

TEST_F(BrowseFlowTest, PickedFolderGoesJustBeforeBrowseWithItsBackslash) {
  ChooseBrowse({{Kind::kPath, "C:\\Browsed\\First"}});
  EXPECT_EQ(picker_.shown(), 1);
  EXPECT_EQ(picker_.freed(), 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"C:\\Browsed\\First\\", kBrowse}));
  EXPECT_EQ(Selection(), 0);
  EXPECT_TRUE(app::BrowsedEntryPresent);
}

TEST_F(BrowseFlowTest, SecondPickReplacesTheFirst) {
  ChooseBrowse({{Kind::kPath, "C:\\Browsed\\First"}});
  ChooseBrowse({{Kind::kPath, "C:\\Browsed\\Second\\"}});
  EXPECT_EQ(Entries(), (std::vector<std::string>{"C:\\Browsed\\Second\\", kBrowse}));
  EXPECT_EQ(Selection(), 0);
}

TEST_F(BrowseFlowTest, DriveRootGetsNoSecondBackslash) {
  ChooseBrowse({{Kind::kPath, "C:\\"}});
  EXPECT_EQ(Entries(), (std::vector<std::string>{"C:\\", kBrowse}));
}

// A cancel, an item whose path the shell can't give, an empty path and a
// folder that doesn't exist all leave the list as it was and select entry 0.
TEST_F(BrowseFlowTest, WhatIsNoFolderSelectsEntryZeroAndKeepsAnEarlierPick) {
  struct Case {
    const char* what;
    ScriptedPick pick;
    int freed;
  };
  const Case cases[] = {
      {"cancel", {Kind::kCancel, ""}, 0},
      {"no path", {Kind::kNoPath, ""}, 1},
      {"empty path", {Kind::kPath, ""}, 1},
      {"missing folder", {Kind::kPath, "C:\\Browsed\\Missing"}, 1},
      // The shell gives at most MAX_PATH - 1 bytes: a longer path is cut, and
      // its cut text would name the existing folder of 259 bytes.
      {"path cut by the shell", {Kind::kPath, kLongFolder + "yyyy"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseBrowse({{Kind::kPath, "C:\\Browsed\\First"}});
    ChooseBrowse({c.pick});
    EXPECT_EQ(picker_.freed(), c.freed);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"C:\\Browsed\\First\\", kBrowse}));
    EXPECT_EQ(Selection(), 0);
    EXPECT_TRUE(app::BrowsedEntryPresent);
  }
}

TEST_F(BrowseFlowTest, OtherSelectionsOpenNoPicker) {
  ChooseBrowse({{Kind::kPath, "C:\\Browsed\\First"}});
  picker_.Script({{Kind::kPath, "C:\\Browsed\\Second"}});
  plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_SETCURSEL, 0, 0);
  const plat::WPARAM selChange = static_cast<plat::WPARAM>(IDC_FOLDER_LIST) | (plat::CBN_SELCHANGE << 16);
  plat::SendMessageA(dialog_, plat::WM_COMMAND, selChange, 0);
  EXPECT_EQ(picker_.shown(), 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"C:\\Browsed\\First\\", kBrowse}));
}

}  // namespace
