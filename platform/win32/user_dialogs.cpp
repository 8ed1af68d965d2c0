#include "platform/user_dialogs.h"

#include "platform/trace_record.h"
#include "platform/win32/dialog_adapter.h"
#include "platform/win32/gdi_handles.h"

namespace plat {
namespace {

using win32::ToWin;
using win32::TraceHandle;

}  // namespace

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const void* dialogTemplate, HWND owner, DLGPROC procedure,
                                LPARAM initParam) {
  PLAT_TRACE("DialogBoxIndirectParamA", .Hex(TraceHandle(owner)).Number(initParam));
  win32::PendingDialogProcedure pending(procedure);
  return ::DialogBoxIndirectParamA(ToWin(instance), static_cast<const ::DLGTEMPLATE*>(dialogTemplate), ToWin(owner),
                                   procedure ? win32::DialogAdapter : nullptr, initParam);
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  PLAT_TRACE("SetWindowPos", .Hex(TraceHandle(window)).Hex(TraceHandle(insertAfter)).Number(x).Number(y)
                                 .Number(width).Number(height).Hex(flags));
  return ::SetWindowPos(ToWin(window), ToWin(insertAfter), x, y, width, height, flags);
}

}  // namespace plat
