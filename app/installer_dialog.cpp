#include "app/installer_dialog.h"

#include "app/installer_state.h"
#include "platform/user.h"
#include "skin/skin_control.h"
#include "skin/skin_surface.h"

namespace app {
namespace {

// The dialog's own notify id for help requests; nothing answers it.
constexpr plat::WPARAM kHelpNotifyId = 215;

}  // namespace

plat::INT_PTR InstallerDialogProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  if (Surface && Surface->DispatchMouse(dialog, message, wParam, lParam)) return plat::kFalse;
  switch (message) {
    case plat::WM_INITDIALOG:
      SetUpDialog(dialog);
      return plat::kFalse;
    case plat::WM_PAINT:
      PaintDialog();
      return plat::kFalse;
    case plat::WM_HELP:
      plat::SendMessageA(dialog, skin::NotifyMessage, kHelpNotifyId, 0);
      return plat::kFalse;
    case plat::WM_COMMAND:
      return OnCommand(dialog, wParam) ? plat::kTrue : plat::kFalse;
    case skin::NotifyMessage:
      OnNotify(dialog, wParam);
      return plat::kFalse;
    default:
      return plat::kFalse;
  }
}

}  // namespace app
