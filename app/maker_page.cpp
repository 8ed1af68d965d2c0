// Opening the maker's web page from the window's link. The installer runs
// elevated, and a browser started by it would run elevated too: the page is
// opened by the desktop's own shell where that answers, as the user who is
// logged on. Where it doesn't, nothing is started: the address is shown for
// the user to open.
#include <string>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/maker_url.h"
#include "app/uninstall_places.h"
#include "app/web_address.h"
#include "platform/app_dialog.h"
#include "platform/app_shell.h"
#include "platform/app_system.h"

namespace app {

void OpenMakerPage(plat::HWND dialog) {
  OpenWebPage(dialog, kMakerUrl);
}

void OpenWebPage(plat::HWND dialog, const char* address) {
  if (!IsOpenableWebAddress(address)) return;
  if (Opener->OpenInDesktopProcess("open", address, plat::SW_SHOWMAXIMIZED)) return;
  const std::string text = std::string("The web page can't be opened from here. Its address:\n\n") + address;
  plat::MessageBoxA(dialog, text.c_str(), kDisplayName, plat::MB_OK | plat::MB_ICONINFORMATION);
}

}  // namespace app
