// Every text the installer window draws, read from the call trace of the
// real dialog under Wine: the string, where it goes, the font selected into
// that drawing context and the text colour set there. The expected texts
// are written out here, not taken from the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "discovery/candidate_list.h"
#include "platform/app_dialog.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/testing/machine_setup.h"
#include "platform/testing/scripted_shell.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_context.h"
#include "skin/skin_objects.h"
#include "skin/skin_surface.h"

namespace {

using plat::testing::ScriptedPick;

// One TextOutA, with the state of its drawing context at that moment.
struct DrawnText {
  std::string text;
  int x;
  int y;
  std::string font;  // "Face height", plus " underlined"
  plat::Colour colour;
  bool operator==(const DrawnText&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DrawnText& t) {
  char colour[16];
  std::snprintf(colour, sizeof colour, "0x%06lx", static_cast<unsigned long>(t.colour));
  return out << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") in " << t.font << ", colour " << colour;
}

// The arguments of a trace line "Name(a, b, ...)"; a quoted text stays one
// argument (without its quotes) whatever it holds.
std::vector<std::string> Arguments(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t at = line.find('(') + 1;
  const std::size_t end = line.size() - 1;  // the closing parenthesis
  while (at < end) {
    if (line[at] == '"') {
      // The text runs to the last quote that a separator or the end follows.
      std::size_t close = line.find("\", ", at + 1);
      std::size_t last = close;
      while (close != std::string::npos) {
        last = close;
        close = line.find("\", ", close + 1);
      }
      if (last == std::string::npos) last = end - 1;
      arguments.push_back(line.substr(at + 1, last - at - 1));
      at = last + 3;
    } else {
      std::size_t comma = line.find(", ", at);
      if (comma == std::string::npos || comma > end) comma = end;
      arguments.push_back(line.substr(at, comma - at));
      at = comma + 2;
    }
  }
  return arguments;
}

std::string CallName(const std::string& line) { return line.substr(0, line.find('(')); }

std::uint64_t HexValue(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 16); }

// A font the trace did not see created: asked of GDI.
std::string DescribeLiveObject(std::uint64_t handle) {
  plat::LOGFONTA font{};
  const int size = plat::GetObjectA(reinterpret_cast<plat::HGDIOBJ>(static_cast<std::uintptr_t>(handle)),
                                    sizeof font, &font);
  if (size != static_cast<int>(sizeof font)) return "";  // a bitmap, or gone
  return std::string(font.lfFaceName) + " " + std::to_string(font.lfHeight) + (font.lfUnderline ? " underlined" : "");
}

// Replays the trace: fonts as they are created and selected, text colours
// as they are set, a window drawing context forgotten when it is released.
// Returns the texts drawn from line `from` on.
std::vector<DrawnText> TextsDrawn(const std::vector<std::string>& trace, std::size_t from) {
  std::map<std::uint64_t, std::string> fonts;     // handle -> description
  std::map<std::uint64_t, std::string> selected;  // drawing context -> font
  std::map<std::uint64_t, plat::Colour> colours;  // drawing context -> text colour
  std::vector<DrawnText> drawn;
  for (std::size_t n = 0; n < trace.size(); ++n) {
    const std::string& line = trace[n];
    const std::string name = CallName(line);
    const std::vector<std::string> a = Arguments(line);
    if (name == "CreateFontIndirectA" && a.size() == 4) {
      fonts[HexValue(a[3])] = a[0] + " " + a[1] + (a[2] != "0" ? " underlined" : "");
    } else if (name == "SelectObject" && a.size() == 2) {
      const std::uint64_t object = HexValue(a[1]);
      const auto known = fonts.find(object);
      const std::string font = known != fonts.end() ? known->second : DescribeLiveObject(object);
      if (!font.empty()) selected[HexValue(a[0])] = font;
    } else if (name == "SetTextColor" && a.size() == 2) {
      colours[HexValue(a[0])] = static_cast<plat::Colour>(HexValue(a[1]));
    } else if ((name == "ReleaseDC" && a.size() == 2) || (name == "DeleteDC" && a.size() == 1)) {
      const std::uint64_t dc = HexValue(a.back());
      selected.erase(dc);
      colours.erase(dc);
    } else if (name == "TextOutA" && a.size() == 5 && n >= from) {
      const std::uint64_t dc = HexValue(a[0]);
      drawn.push_back({a[3], std::atoi(a[1].c_str()), std::atoi(a[2].c_str()),
                       selected.count(dc) ? selected[dc] : "the system font", colours.count(dc) ? colours[dc] : 0});
    }
  }
  return drawn;
}

constexpr char kFont[] = "MS Sans Serif 13";
constexpr char kLinkFont[] = "MS Sans Serif 13 underlined";
constexpr char kFinishedFont[] = "ms sans serif 16";
constexpr plat::Colour kBlack = 0x000000;
constexpr plat::Colour kWhite = 0xFFFFFF;
constexpr plat::Colour kLinkBlue = 0xFF0000;
constexpr plat::Colour kVisitedPurple = 0x800080;
constexpr char kMakerUrl[] = TEST_MAKER_URL;

plat::LPARAM At(int x, int y) { return static_cast<plat::LPARAM>((y << 16) | x); }

class WindowTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The whole life of the window is recorded: a drawing context's font
    // may have been chosen long before a text is drawn with it.
    plat::trace::Start();
    app::Instance = plat::GetModuleHandleA(nullptr);
    app::Picker = &picker_;
    app::Opener = &opener_;
    app::Surface = new skin::SkinSurface(&skin::TheSkinContext, app::Instance);
    dialog_ = plat::CreateDialogParamA(app::Instance, IDD_MAIN_NAME, nullptr, app::InstallerDialogProc, 0);
    ASSERT_NE(dialog_, nullptr);
  }

  void TearDown() override {
    plat::trace::Stop();
    if (dialog_) plat::DestroyWindow(dialog_);
    delete app::Surface;
    app::Surface = nullptr;
    app::Picker = nullptr;
    app::Opener = nullptr;
    // Each test starts with the fonts a new process makes.
    for (plat::HFONT* font : {&skin::NormalFont, &skin::UnderlineFont}) {
      if (*font) plat::DeleteObject(*font);
      *font = nullptr;
    }
  }

  // The trace so far, recording going on.
  const std::vector<std::string>& Trace() {
    for (std::string& line : plat::trace::Stop()) trace_.push_back(std::move(line));
    plat::trace::Start();
    return trace_;
  }

  // The texts drawn while the window handles one message.
  std::vector<DrawnText> TextsOf(plat::UINT message, plat::LPARAM lParam = 0) {
    const std::size_t from = Trace().size();
    plat::SendMessageA(dialog_, message, 0, lParam);
    return TextsDrawn(Trace(), from);
  }
  std::vector<DrawnText> Paint() { return TextsOf(plat::WM_PAINT); }
  std::vector<DrawnText> Mouse(plat::UINT message, int x, int y) { return TextsOf(message, At(x, y)); }

  // Picks the folder through BROWSE, then begins the installation.
  void InstallInto(const char* folder) {
    ASSERT_TRUE(plat::testing::CreateFolder(folder));
    picker_.Script({{ScriptedPick::Kind::kPath, folder}});
    plat::SendDlgItemMessageA(dialog_, IDC_FOLDER_LIST, plat::CB_SETCURSEL, 0, 0);
    const plat::WPARAM selChange = static_cast<plat::WPARAM>(IDC_FOLDER_LIST) | (plat::CBN_SELCHANGE << 16);
    plat::SendMessageA(dialog_, plat::WM_COMMAND, selChange, 0);
    ASSERT_EQ(picker_.shown(), 1);
    plat::SendMessageA(dialog_, plat::WM_COMMAND, plat::IDOK, 0);
    ASSERT_TRUE(app::Installed);
  }

  plat::testing::ScriptedFolderPicker picker_;
  // The link opens no browser: the desktop's shell "answers".
  plat::testing::ScriptedDocumentOpener opener_{true};
  plat::HWND dialog_ = nullptr;
  std::vector<std::string> trace_;
};

TEST_F(WindowTextsTest, ReadyWindowShowsLinkCheckBoxLabelAndPrompt) {
  EXPECT_EQ(Paint(), (std::vector<DrawnText>{
                         {kMakerUrl, 300, 20, kLinkFont, kLinkBlue},
                         {"Stonecarve plug-in", 310, 100, kFont, kBlack},
                         {"Select folder where setup will install files:", 20, 206, kFont, kBlack},
                     }));
}

// Each control's hint in the status line, white in the window's font; a
// move off the controls draws no text (the line is cleared).
TEST_F(WindowTextsTest, StatusHintsOfEachControl) {
  struct Case {
    const char* control;
    int x;
    int y;
    const char* hint;
  };
  const Case cases[] = {
      {"exit", 465, 280, "Click to exit"},
      {"begin", 400, 280, "Click to begin the installation"},
      {"link", 310, 25, "Visit Quillmar Plugins Home Page"},
      {"check box", 296, 106, "Select to install Stonecarve filter"},
  };
  Paint();  // the link learns its size when it is drawn
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(Mouse(plat::WM_MOUSEMOVE, c.x, c.y), (std::vector<DrawnText>{{c.hint, 20, 273, kFont, kWhite}}));
    EXPECT_EQ(Mouse(plat::WM_MOUSEMOVE, 150, 150), std::vector<DrawnText>{});
  }
}

TEST_F(WindowTextsTest, ClickedLinkIsDrawnPurpleAtTheNextPaint) {
  Paint();
  EXPECT_TRUE(Mouse(plat::WM_LBUTTONDOWN, 310, 25).empty()) << "the click itself draws no text";
  const std::vector<DrawnText> after = Paint();
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), (DrawnText{kMakerUrl, 300, 20, kLinkFont, kVisitedPurple}));
}

// The finished window: the link, then three lines in the finished font, 16
// pixels apart.
std::vector<DrawnText> FinishedWindow(const char* first, const char* second, const char* third) {
  return {
      {kMakerUrl, 300, 20, kLinkFont, kLinkBlue},
      {first, 274, 100, kFinishedFont, kBlack},
      {second, 274, 116, kFinishedFont, kBlack},
      {third, 274, 132, kFinishedFont, kBlack},
  };
}

TEST_F(WindowTextsTest, FinishedWindowShowsTheCompletionLinesAlone) {
  InstallInto("C:\\Completed");
  EXPECT_EQ(Paint(), FinishedWindow("   Installation completed. Please", "restart your image editor to",
                                    "activate the plug-ins installed."));
}

TEST_F(WindowTextsTest, FailedInstallationShowsTheFailureLines) {
  // A folder where a plug-in file goes: that file can't be written.
  ASSERT_TRUE(plat::testing::CreateFolder("C:\\Failed\\Quillmar++.8bf"));
  InstallInto("C:\\Failed");
  EXPECT_EQ(Paint(), FinishedWindow("   Installation failed. Some", "files could not be written",
                                    "to the selected folder."));
}

TEST_F(WindowTextsTest, AnEditorThatLoadsNoneOfThePlugInsGetsTheNoPlugInLines) {
  // The folder is the list's first candidate, of an editor that loads ARM64
  // plug-ins alone: the demo payload has x86 and x64 builds.
  discovery::FolderCandidate& candidate = discovery::CandidateList[0];
  const discovery::FolderCandidate saved = candidate;
  std::snprintf(candidate.path, sizeof candidate.path, "C:\\Arm64 Editor\\");
  candidate.makerSubfolder = 0;
  candidate.machines = discovery::kMachineArm64;
  InstallInto("C:\\Arm64 Editor");
  candidate = saved;
  EXPECT_EQ(Paint(), FinishedWindow("   No plug-in was installed:", "this editor can't load the",
                                    "plug-ins of this installer."));
  plat::ReadFile* plugin = plat::OpenFileForReading("C:\\Arm64 Editor\\Quillmar++.8bf");
  EXPECT_EQ(plugin, nullptr) << "no build of the plug-in is written";
  if (plugin) plat::CloseFile(plugin);
}

}  // namespace
