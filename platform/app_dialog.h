// Dialogs and dialog items (USER32) for the installer window: the modal
// dialog from a resource template, its items, combo-box and button
// messages, window moves and the message box. Windows-only.
#pragma once

#include "platform/gdi_types.h"

namespace plat {

using INT_PTR = std::intptr_t;

// A dialog procedure: returns nonzero when it handled the message. The
// backend carries it through Windows' own callback, so it is a plain
// function whatever the platform's calling convention.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog of the module's template (a name, or MakeIntResourceA)
// modally; returns what EndDialog was given, or -1 when the dialog can't be
// created. initParam reaches the procedure as WM_INITDIALOG's lparam.
INT_PTR DialogBoxParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam);
// The same dialog without its own message loop (for tests that drive it);
// null when it can't be created.
HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);
BOOL DestroyWindow(HWND window);

HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
inline BOOL MoveWindow(HWND window, const Placement& placement, BOOL repaint) {
  return MoveWindow(window, placement.x, placement.y, placement.width, placement.height, repaint);
}
BOOL SetWindowTextA(HWND window, const char* text);
// Writes at most size - 1 characters and a NUL; returns the length written.
int GetWindowTextA(HWND window, char* text, int size);
BOOL IsWindowVisible(HWND window);

// owner may be null; a null caption shows the platform's default one.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// Where <windows.h> is in scope (the win32 backend) its macros of the same
// names and values stand in for these.
#ifndef WM_INITDIALOG
inline constexpr UINT WM_INITDIALOG = 0x0110;
#endif
#ifndef WM_HELP
inline constexpr UINT WM_HELP = 0x0053;
#endif
#ifndef IDOK
inline constexpr int IDOK = 1;
#endif
#ifndef IDCANCEL
inline constexpr int IDCANCEL = 2;
#endif
#ifndef MB_OK
inline constexpr UINT MB_OK = 0x0;
#endif
#ifndef MB_RETRYCANCEL
inline constexpr UINT MB_RETRYCANCEL = 0x5;
#endif
#ifndef MB_ICONWARNING
inline constexpr UINT MB_ICONWARNING = 0x30;
#endif
#ifndef IDRETRY
inline constexpr int IDRETRY = 4;
#endif
#ifndef BM_CLICK
inline constexpr UINT BM_CLICK = 0x00F5;
#endif
#ifndef CB_ADDSTRING
inline constexpr UINT CB_ADDSTRING = 0x0143;
#endif
#ifndef CB_DELETESTRING
inline constexpr UINT CB_DELETESTRING = 0x0144;
#endif
#ifndef CB_GETCOUNT
inline constexpr UINT CB_GETCOUNT = 0x0146;
#endif
#ifndef CB_GETCURSEL
inline constexpr UINT CB_GETCURSEL = 0x0147;
#endif
#ifndef CB_GETLBTEXT
inline constexpr UINT CB_GETLBTEXT = 0x0148;
#endif
#ifndef CB_GETLBTEXTLEN
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
#endif
#ifndef CB_INSERTSTRING
inline constexpr UINT CB_INSERTSTRING = 0x014A;
#endif
#ifndef CB_SETCURSEL
inline constexpr UINT CB_SETCURSEL = 0x014E;
#endif
#ifndef CB_ERR
inline constexpr int CB_ERR = -1;
#endif
#ifndef CBN_SELCHANGE
inline constexpr int CBN_SELCHANGE = 1;
#endif
#ifndef CBN_SELENDCANCEL
inline constexpr int CBN_SELENDCANCEL = 10;
#endif

}  // namespace plat
