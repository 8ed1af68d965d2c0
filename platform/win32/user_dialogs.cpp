#include "platform/user_dialogs.h"

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"

namespace plat {
namespace {

using win32::ToWin;
using win32::TraceHandle;

// The seam's dialog procedures have no Windows calling convention, so every
// dialog made here runs one adapter, which finds the dialog's own procedure
// in a window property. The dialog being made takes the pending procedure at
// its first message (Windows installs the procedure right after creating
// the window, before WM_INITDIALOG).
constexpr char kProcedureProperty[] = "plat.dialog.procedure";
thread_local DLGPROC pendingProcedure = nullptr;

DLGPROC ProcedureOf(::HWND dialog) {
  return reinterpret_cast<DLGPROC>(::GetPropA(dialog, kProcedureProperty));
}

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

}  // namespace

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const void* dialogTemplate, HWND owner, DLGPROC procedure,
                                LPARAM initParam) {
  PLAT_TRACE("DialogBoxIndirectParamA", .Hex(TraceHandle(owner)).Number(initParam));
  const DLGPROC outer = pendingProcedure;
  pendingProcedure = procedure;
  const INT_PTR result =
      ::DialogBoxIndirectParamA(ToWin(instance), static_cast<const ::DLGTEMPLATE*>(dialogTemplate), ToWin(owner),
                                procedure ? DialogAdapter : nullptr, initParam);
  // A dialog that failed before its first message leaves nothing pending.
  pendingProcedure = outer;
  return result;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  PLAT_TRACE("SetWindowPos", .Hex(TraceHandle(window)).Hex(TraceHandle(insertAfter)).Number(x).Number(y)
                                 .Number(width).Number(height).Hex(flags));
  return ::SetWindowPos(ToWin(window), ToWin(insertAfter), x, y, width, height, flags);
}

}  // namespace plat
