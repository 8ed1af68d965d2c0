#include "platform/app_dialog.h"

#include <windows.h>

#include <string>

#include "platform/trace_record.h"
#include "platform/win32/dialog_adapter.h"
#include "platform/win32/gdi_handles.h"

namespace plat {
namespace {

using win32::ToWin;
using win32::TraceHandle;

[[maybe_unused]] std::string DescribeName(const char* name) {
  if (IS_INTRESOURCE(name)) {
    // Built in two steps: g++ 12 warns falsely (-Wrestrict) on "#" + string.
    std::string text = "#";
    text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
    return text;
  }
  return name;
}

}  // namespace

INT_PTR DialogBoxParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam) {
  PLAT_TRACE("DialogBoxParamA", .Text(DescribeName(templateName).c_str()).Hex(TraceHandle(owner)));
  win32::PendingDialogProcedure pending(procedure);
  return ::DialogBoxParamA(ToWin(instance), templateName, ToWin(owner), procedure ? win32::DialogAdapter : nullptr,
                           initParam);
}

HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam) {
  PLAT_TRACE("CreateDialogParamA", .Text(DescribeName(templateName).c_str()).Hex(TraceHandle(owner)));
  win32::PendingDialogProcedure pending(procedure);
  ::HWND dialog = ::CreateDialogParamA(ToWin(instance), templateName, ToWin(owner),
                                       procedure ? win32::DialogAdapter : nullptr, initParam);
  return reinterpret_cast<HWND>(dialog);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  PLAT_TRACE("EndDialog", .Hex(TraceHandle(dialog)).Number(result));
  return ::EndDialog(ToWin(dialog), result);
}

BOOL DestroyWindow(HWND window) {
  PLAT_TRACE("DestroyWindow", .Hex(TraceHandle(window)));
  return ::DestroyWindow(ToWin(window));
}

HWND GetDlgItem(HWND dialog, int id) {
  PLAT_TRACE("GetDlgItem", .Hex(TraceHandle(dialog)).Number(id));
  return reinterpret_cast<HWND>(::GetDlgItem(ToWin(dialog), id));
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  PLAT_TRACE("SendDlgItemMessageA", .Hex(TraceHandle(dialog)).Number(id).Hex(message)
                                        .Number(static_cast<std::int64_t>(wParam)).Number(lParam));
  return ::SendDlgItemMessageA(ToWin(dialog), id, message, wParam, lParam);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  PLAT_TRACE("MoveWindow", .Hex(TraceHandle(window)).Number(x).Number(y).Number(width).Number(height)
                               .Number(repaint));
  return ::MoveWindow(ToWin(window), x, y, width, height, repaint);
}

BOOL SetWindowTextA(HWND window, const char* text) {
  PLAT_TRACE("SetWindowTextA", .Hex(TraceHandle(window)).Text(text));
  return ::SetWindowTextA(ToWin(window), text);
}

int GetWindowTextA(HWND window, char* text, int size) {
  PLAT_TRACE("GetWindowTextA", .Hex(TraceHandle(window)).Number(size));
  return ::GetWindowTextA(ToWin(window), text, size);
}

BOOL IsWindowVisible(HWND window) {
  PLAT_TRACE("IsWindowVisible", .Hex(TraceHandle(window)));
  return ::IsWindowVisible(ToWin(window));
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  PLAT_TRACE("MessageBoxA", .Hex(TraceHandle(owner)).Text(text).Text(caption).Number(type));
  return ::MessageBoxA(ToWin(owner), text, caption, type);
}

}  // namespace plat
