// The seam's dialog procedures have no Windows calling convention, so every
// dialog the seam makes runs one adapter, which finds the dialog's own
// procedure in a window property. The dialog being made takes the pending
// procedure at its first message (WM_SETFONT comes before WM_INITDIALOG).
#pragma once

#include <windows.h>

#include "platform/app_dialog.h"

namespace plat::win32 {

INT_PTR CALLBACK DialogAdapter(::HWND dialog, ::UINT message, ::WPARAM wParam, ::LPARAM lParam);

// Makes a procedure the pending one for the dialog created in its lifetime;
// a dialog that fails before its first message leaves nothing pending, and
// an outer pending procedure (a dialog made from within another's creation)
// comes back afterwards.
class PendingDialogProcedure {
 public:
  explicit PendingDialogProcedure(DLGPROC procedure);
  ~PendingDialogProcedure();
  PendingDialogProcedure(const PendingDialogProcedure&) = delete;
  PendingDialogProcedure& operator=(const PendingDialogProcedure&) = delete;

 private:
  DLGPROC outer_;
};

}  // namespace plat::win32
