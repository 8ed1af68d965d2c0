// The web link's page: which addresses are ever opened, and the route taken
// (the desktop's shell process, else the address shown: never an elevated
// call of the program's own), with the shell's answers scripted at the seam
// so that no browser starts.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/maker_url.h"
#include "app/web_address.h"
#include "platform/testing/remote_window.h"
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

TEST_F(MakerPage, OtherwiseNothingIsStartedAndTheAddressIsShown) {
  ScriptShell(false);
  // The box is answered from outside, as a user would.
  std::string shown;
  std::thread user([&shown] {
    const plat::testing::RemoteWindow box = plat::testing::RemoteWindow::Find("Quillmar Plugins", 10000);
    shown = box.ItemText(0xFFFF);
    box.PostCommand(1);  // OK
  });
  const std::vector<std::string> calls = Open(app::kMakerUrl);
  user.join();
  ASSERT_EQ(2u, calls.size());
  EXPECT_EQ(DesktopCall(app::kMakerUrl), calls[0]);
  EXPECT_EQ(0u, calls[1].rfind("MessageBoxA(", 0)) << calls[1];
  EXPECT_NE(std::string::npos, shown.find(app::kMakerUrl)) << shown;
}

TEST_F(MakerPage, AnAddressOfAnotherKindIsNeverHandedToTheShell) {
  ScriptShell(false);
  EXPECT_TRUE(Open("file:///C:/Windows/System32/calc.exe").empty());
  EXPECT_TRUE(Open("C:\\Windows\\System32\\calc.exe").empty());
}

}  // namespace
