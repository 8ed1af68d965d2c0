// The web link's page: which addresses are ever opened, and the route taken
// (the desktop's shell process first, then the program's own call), with the
// shell's answers scripted at the seam so that no browser starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/maker_url.h"
#include "app/web_address.h"
#include "platform/testing/scripted_shell.h"
#include "platform/trace.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"http://www.quillmar.example/", true},
      {"https://www.example.com/plugins/?a=1&b=2#top", true},
      {"HTTPS://WWW.EXAMPLE.COM/", true},
      {"http://", false},
      {"https://", false},
      {"", false},
      {"www.example.com", false},
      {"ftp://example.com/", false},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"javascript:alert(1)", false},
      {"http:/example.com", false},
      {" http://example.com/", false},
      {"http://example.com/a b", false},
      {"http://example.com/\"", false},
      {"http://example.com/\t", false},
      {"http://example.com/\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.opened, app::IsOpenableWebAddress(c.address)) << c.address;
  EXPECT_FALSE(app::IsOpenableWebAddress(nullptr));
  EXPECT_TRUE(app::IsOpenableWebAddress(app::kMakerUrl));
}

class MakerPage : public ::testing::Test {
 protected:
  void TearDown() override { app::Opener = nullptr; }

  // The window's opener is a scripted one whose desktop route answers or not.
  static void ScriptShell(bool desktopAnswers) {
    static plat::testing::ScriptedDocumentOpener answering(true), silent(false);
    app::Opener = desktopAnswers ? &answering : &silent;
  }

  static std::vector<std::string> Open(const char* address) {
    plat::trace::Start();
    app::OpenWebPage(nullptr, address);
    return plat::trace::Stop();
  }

  static std::string DesktopCall(const std::string& address) {
    return "ShellExecuteInDesktopProcess(\"open\", \"" + address + "\", 3)";
  }
};

TEST_F(MakerPage, TheDesktopShellOpensThePageWhenItAnswers) {
  ScriptShell(true);
  EXPECT_EQ(std::vector<std::string>{DesktopCall(app::kMakerUrl)}, Open(app::kMakerUrl));
}

TEST_F(MakerPage, OtherwiseTheProgramAsksTheShellItself) {
  ScriptShell(false);
  const std::vector<std::string> expected = {
      DesktopCall(app::kMakerUrl), std::string("ShellExecuteA(0x0, \"open\", \"") + app::kMakerUrl + "\", NULL, NULL, 3)"};
  EXPECT_EQ(expected, Open(app::kMakerUrl));
}

TEST_F(MakerPage, AnAddressOfAnotherKindIsNeverHandedToTheShell) {
  ScriptShell(false);
  EXPECT_TRUE(Open("file:///C:/Windows/System32/calc.exe").empty());
  EXPECT_TRUE(Open("C:\\Windows\\System32\\calc.exe").empty());
}

}  // namespace
