// Opening the maker's web page from the window's link. The installer runs
// elevated, and a browser started by it would run elevated too: the page is
// opened by the desktop's own shell where that answers, as the user who is
// logged on; only where it doesn't is the shell asked directly.
#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/maker_url.h"
#include "app/web_address.h"
#include "platform/app_shell.h"

namespace app {

void OpenMakerPage(plat::HWND dialog) {
  OpenWebPage(dialog, kMakerUrl);
}

void OpenWebPage(plat::HWND dialog, const char* address) {
  if (!IsOpenableWebAddress(address)) return;
  if (Opener->OpenInDesktopProcess("open", address, plat::SW_SHOWMAXIMIZED)) return;
  // Whether a browser opened is not looked at.
  Opener->Open(dialog, "open", address, nullptr, nullptr, plat::SW_SHOWMAXIMIZED);
}

}  // namespace app
