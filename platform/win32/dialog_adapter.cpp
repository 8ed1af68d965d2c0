#include "platform/win32/dialog_adapter.h"

namespace plat::win32 {
namespace {

constexpr char kProcedureProperty[] = "plat.dialog.procedure";
// Dialogs are made on the one GUI thread, so one variable serves.
DLGPROC pendingProcedure = nullptr;

DLGPROC ProcedureOf(::HWND dialog) {
  return reinterpret_cast<DLGPROC>(::GetPropA(dialog, kProcedureProperty));
}

}  // namespace

INT_PTR CALLBACK DialogAdapter(::HWND dialog, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  DLGPROC procedure = ProcedureOf(dialog);
  if (!procedure && pendingProcedure) {
    procedure = pendingProcedure;
    pendingProcedure = nullptr;
    ::SetPropA(dialog, kProcedureProperty, reinterpret_cast<::HANDLE>(procedure));
  }
  if (message == WM_NCDESTROY) ::RemovePropA(dialog, kProcedureProperty);
  if (!procedure) return FALSE;
  return procedure(reinterpret_cast<HWND>(dialog), message, wParam, lParam);
}

PendingDialogProcedure::PendingDialogProcedure(DLGPROC procedure) : outer_(pendingProcedure) {
  pendingProcedure = procedure;
}

PendingDialogProcedure::~PendingDialogProcedure() { pendingProcedure = outer_; }

}  // namespace plat::win32
