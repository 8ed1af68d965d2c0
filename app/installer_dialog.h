// The installer window's dialog procedure and the parts it routes to.
#pragma once

#include "app/window_layout.h"
#include "platform/app_dialog.h"

namespace app {

// Every message goes first to the surface's mouse dispatch; what no control
// took is handled here. Returns TRUE only right after ending the dialog.
plat::INT_PTR InstallerDialogProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// WM_INITDIALOG: surface, controls, discovery, folder list, size and place.
void SetUpDialog(plat::HWND dialog);
// The client size the window is laid out for: the background's.
ClientSize WindowClientSize();
// WM_PAINT: skin, then the prompt or the three finished lines.
void PaintDialog();

// WM_COMMAND; true when the dialog was ended.
bool OnCommand(plat::HWND dialog, plat::WPARAM wParam);
// The controls' notification, by notify id.
void OnNotify(plat::HWND dialog, plat::WPARAM notifyId);

// The parts of the controller.
void RunBrowseFlow(plat::HWND dialog);
void RecountComponents(plat::HWND dialog);
// Runs when the begin command is accepted.
void RunInstallation(plat::HWND dialog);
// The web link: opens the maker's page (OpenWebPage with its address).
void OpenMakerPage(plat::HWND dialog);
// Opens an address that IsOpenableWebAddress accepts in the desktop's shell
// process; when that doesn't answer, a box shows the address (nothing is
// started from this elevated program). Other addresses are ignored.
void OpenWebPage(plat::HWND dialog, const char* address);

}  // namespace app
