// Modal dialogs made from an in-memory template and window placement
// (USER32), under their Windows names and argument orders. Windows-only: the
// skin's popups are real dialogs. The dialog procedure type, EndDialog and
// the dialog messages are those of the installer's dialogs (app_dialog.h).
#pragma once

#include "platform/app_dialog.h"
#include "platform/gdi_types.h"

namespace plat {

// Creates a modal dialog from the template (a DLGTEMPLATE laid out as in
// Windows, DWORD-aligned), owned by owner, and runs it until EndDialog;
// procedure receives WM_INITDIALOG with initParam. Returns EndDialog's
// result, or -1 when the dialog could not be made. The dialog is shown
// whether or not the template says WS_VISIBLE.
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const void* dialogTemplate, HWND owner, DLGPROC procedure,
                                LPARAM initParam);

// Moves and sizes window (outer size, frame included).
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
inline BOOL SetWindowPos(HWND window, HWND insertAfter, const Placement& placement, UINT flags) {
  return SetWindowPos(window, insertAfter, placement.x, placement.y, placement.width, placement.height, flags);
}

// Where <windows.h> is in scope (the win32 backend) its macros of the same
// names and values stand in for these.
// Sent to a modal dialog's owner each time the dialog's queue runs empty;
// lparam is the dialog.
#ifndef WM_ENTERIDLE
inline constexpr UINT WM_ENTERIDLE = 0x0121;
#endif
#ifndef WS_POPUP
inline constexpr DWORD WS_POPUP = 0x80000000;
#endif
#ifndef WS_BORDER
inline constexpr DWORD WS_BORDER = 0x00800000;
#endif
#ifndef DS_MODALFRAME
inline constexpr DWORD DS_MODALFRAME = 0x80;
#endif

}  // namespace plat
