// ui-driver: runs a list of steps against a program's window, from another
// process. Each step prints what it found; the first step that fails ends
// the run with status 1 (usage errors: 2).
//
//   start PROGRAM            start a program (Windows path); its process is awaited by wait-exit
//   find TITLE [MS]          wait for a visible window with this title (default 20000 ms)
//   no-window TITLE MS       fail if a window with this title shows up within MS
//   count TITLE              print "windows N": top-level windows with this title
//   list ID                  print the combo box's entries ("entry I: TEXT") and "selected N"
//   select ID INDEX          select an entry as a user does (CBN_SELCHANGE follows)
//   visible ID               print "visible ID 0|1" for a dialog item
//   client                   print "client W x H" and the window's placement
//   title                    print "title TEXT"
//   text ID                  print "text ID: TEXT", a dialog item's text (lines joined by |)
//   move X Y | click X Y | rclick X Y | press X Y | release X Y
//                            mouse messages at client coordinates
//   command ID               post WM_COMMAND with this id (1 is IDOK)
//   settle                   let the window handle what it has queued and repaint
//   capture FILE             the client area as a 24-bit BMP (Windows path)
//   sleep MS
//   wait-exit [MS]           wait for the program to end; print "exit status N"
//   watch-exit TITLE [MS]    wait for the started program to end, counting the windows with
//                            this title all the while; print "at most N windows" and "exit status N"
//   manifest PROGRAM         print the application manifest embedded in a program
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/program_resources.h"
#include "platform/testing/remote_window.h"

namespace {

using plat::testing::RemoteWindow;
using plat::testing::StartedProcess;

constexpr int kDefaultFindMs = 20000;
constexpr int kDefaultExitMs = 20000;

struct Driver {
  RemoteWindow window;
  StartedProcess process;
};

int Fail(const std::string& message) {
  std::printf("FAILED: %s\n", message.c_str());
  std::fflush(stdout);
  return 1;
}

bool NeedWindow(const Driver& driver) { return driver.window.valid(); }

int Number(const std::string& text) { return std::atoi(text.c_str()); }

// Runs the step at args[i]; advances i past its arguments. 0: done, 1: failed, 2: usage.
int RunStep(Driver& driver, const std::vector<std::string>& args, std::size_t& i) {
  const std::string& step = args[i++];
  auto argument = [&](std::string* value) {
    if (i >= args.size()) return false;
    *value = args[i++];
    return true;
  };
  auto optionalNumber = [&](int fallback) {
    if (i < args.size() && !args[i].empty() && args[i][0] >= '0' && args[i][0] <= '9') return Number(args[i++]);
    return fallback;
  };
  std::string a;
  std::string b;

  if (step == "start") {
    if (!argument(&a)) return 2;
    if (!driver.process.Start(a)) return Fail("could not start " + a);
    std::printf("started %s\n", a.c_str());
  } else if (step == "find") {
    if (!argument(&a)) return 2;
    driver.window = RemoteWindow::Find(a, optionalNumber(kDefaultFindMs));
    if (!driver.window.valid()) return Fail("no window titled \"" + a + "\"");
    if (!driver.process.valid()) driver.process.Adopt(driver.window.OpenProcess());
    std::printf("found \"%s\"\n", a.c_str());
  } else if (step == "no-window") {
    if (!argument(&a) || !argument(&b)) return 2;
    if (RemoteWindow::Find(a, Number(b)).valid()) return Fail("a window titled \"" + a + "\" appeared");
    std::printf("no window \"%s\"\n", a.c_str());
  } else if (step == "count") {
    if (!argument(&a)) return 2;
    std::printf("windows %d\n", RemoteWindow::Count(a));
  } else if (step == "wait-exit") {
    std::uint32_t status = 0;
    if (!driver.process.valid()) return Fail("no process to wait for");
    if (!driver.process.WaitForExit(optionalNumber(kDefaultExitMs), &status)) return Fail("the program did not end");
    std::printf("exit status %u\n", static_cast<unsigned>(status));
  } else if (step == "watch-exit") {
    if (!argument(&a)) return 2;
    if (!driver.process.valid()) return Fail("no process to watch");
    // Counted before every short wait, and once more after the end: a
    // window that shows at any time while the program runs is seen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(optionalNumber(kDefaultExitMs));
    int most = RemoteWindow::Count(a);
    std::uint32_t status = 0;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
      ended = driver.process.WaitForExit(5, &status);
      const int now = RemoteWindow::Count(a);
      if (now > most) most = now;
    }
    std::printf("at most %d windows\n", most);
    if (!ended) return Fail("the program did not end");
    std::printf("exit status %u\n", static_cast<unsigned>(status));
  } else if (step == "manifest") {
    if (!argument(&a)) return 2;
    std::string manifest;
    if (!plat::testing::ReadEmbeddedManifest(a, &manifest)) return Fail("no manifest in " + a);
    std::printf("%s\n", manifest.c_str());
  } else if (step == "sleep") {
    if (!argument(&a)) return 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(Number(a)));
  } else {
    if (!NeedWindow(driver)) return Fail(step + ": no window (use find first)");
    const RemoteWindow& window = driver.window;
    if (step == "list") {
      if (!argument(&a)) return 2;
      const std::vector<std::string> entries = window.ComboEntries(Number(a));
      for (std::size_t n = 0; n < entries.size(); ++n) std::printf("entry %zu: %s\n", n, entries[n].c_str());
      std::printf("selected %d\n", window.ComboSelection(Number(a)));
    } else if (step == "select") {
      if (!argument(&a) || !argument(&b)) return 2;
      if (!window.SelectComboEntry(Number(a), Number(b))) return Fail("could not select entry " + b);
      std::printf("selected entry %s\n", b.c_str());
    } else if (step == "visible") {
      if (!argument(&a)) return 2;
      std::printf("visible %s %d\n", a.c_str(), window.IsItemVisible(Number(a)) ? 1 : 0);
    } else if (step == "client") {
      int width = 0;
      int height = 0;
      int corner[6] = {};
      if (!window.ClientSize(&width, &height) ||
          !window.Placement(&corner[0], &corner[1], &corner[2], &corner[3], &corner[4], &corner[5])) {
        return Fail("no client area");
      }
      std::printf("client %d x %d\n", width, height);
      std::printf("client origin %d %d window %d %d %d %d\n", corner[0], corner[1], corner[2], corner[3], corner[4],
                  corner[5]);
    } else if (step == "title") {
      std::printf("title %s\n", window.Title().c_str());
    } else if (step == "text") {
      if (!argument(&a)) return 2;
      std::string text;
      for (char ch : window.ItemText(Number(a))) {
        if (ch != '\r') text += ch == '\n' ? '|' : ch;
      }
      std::printf("text %s: %s\n", a.c_str(), text.c_str());
    } else if (step == "move" || step == "click" || step == "rclick" || step == "press" || step == "release") {
      if (!argument(&a) || !argument(&b)) return 2;
      const int x = Number(a);
      const int y = Number(b);
      bool ok = true;
      if (step == "move") ok = window.MouseMove(x, y);
      if (step == "click" || step == "press") ok = window.ButtonDown(x, y, false);
      if (step == "rclick") ok = window.ButtonDown(x, y, true) && window.ButtonUp(x, y, true);
      if (step == "click" || step == "release") ok = ok && window.ButtonUp(x, y, false);
      if (!ok) return Fail(step + " was not delivered");
      std::printf("%s %d %d\n", step.c_str(), x, y);
    } else if (step == "command") {
      if (!argument(&a)) return 2;
      if (!window.PostCommand(Number(a))) return Fail("command not posted");
      std::printf("command %s\n", a.c_str());
    } else if (step == "settle") {
      window.Settle();
      std::printf("settled\n");
    } else if (step == "capture") {
      if (!argument(&a)) return 2;
      std::string error;
      if (!window.CaptureClient(a, &error)) return Fail("capture: " + error);
      std::printf("captured %s\n", a.c_str());
    } else {
      std::fprintf(stderr, "unknown step %s\n", step.c_str());
      return 2;
    }
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: ui-driver STEP [ARGS] [STEP [ARGS]]... (see the source's header)\n");
    return 2;
  }
  Driver driver;
  for (std::size_t i = 0; i < args.size();) {
    const int result = RunStep(driver, args, i);
    if (result != 0) return result;
  }
  return 0;
}
