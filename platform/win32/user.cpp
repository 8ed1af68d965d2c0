#include "platform/user.h"

#include <cstdio>
#include <string>

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"

namespace plat {
namespace {

using win32::ToWin;
using win32::TraceHandle;

// Its arguments go unused in builds that do not trace.
void TraceRect([[maybe_unused]] const char* name, [[maybe_unused]] HWND window,
               [[maybe_unused]] const Rect* rect) {
  if (rect) {
    PLAT_TRACE(name, .Hex(TraceHandle(window)).Number(rect->left).Number(rect->top).Number(rect->right)
                         .Number(rect->bottom));
  } else {
    PLAT_TRACE(name, .Hex(TraceHandle(window)).Text(nullptr));
  }
}

// A resource name for the trace: its text, or #number.
[[maybe_unused]] std::string DescribeName(const char* name) {
  const auto value = reinterpret_cast<std::uintptr_t>(name);
  if ((value >> 16) != 0) return name;
  char number[16];
  std::snprintf(number, sizeof number, "#%u", static_cast<unsigned>(value));
  return number;
}

}  // namespace

HDC GetDC(HWND window) {
  PLAT_TRACE("GetDC", .Hex(TraceHandle(window)));
  return reinterpret_cast<HDC>(::GetDC(ToWin(window)));
}

int ReleaseDC(HWND window, HDC dc) {
  PLAT_TRACE("ReleaseDC", .Hex(TraceHandle(window)).Hex(TraceHandle(dc)));
  return ::ReleaseDC(ToWin(window), ToWin(dc));
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  PLAT_TRACE("BeginPaint", .Hex(TraceHandle(window)));
  return reinterpret_cast<HDC>(::BeginPaint(ToWin(window), ToWin(paint)));
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  PLAT_TRACE("EndPaint", .Hex(TraceHandle(window)));
  return ::EndPaint(ToWin(window), ToWin(paint));
}

BOOL InvalidateRect(HWND window, const Rect* rect, BOOL erase) {
  TraceRect("InvalidateRect", window, rect);
  return ::InvalidateRect(ToWin(window), ToWin(rect), erase);
}

BOOL UpdateWindow(HWND window) {
  PLAT_TRACE("UpdateWindow", .Hex(TraceHandle(window)));
  return ::UpdateWindow(ToWin(window));
}

BOOL GetWindowRect(HWND window, Rect* rect) {
  PLAT_TRACE("GetWindowRect", .Hex(TraceHandle(window)));
  return ::GetWindowRect(ToWin(window), ToWin(rect));
}

BOOL GetClientRect(HWND window, Rect* rect) {
  PLAT_TRACE("GetClientRect", .Hex(TraceHandle(window)));
  return ::GetClientRect(ToWin(window), ToWin(rect));
}

BOOL ScreenToClient(HWND window, Point* point) {
  PLAT_TRACE("ScreenToClient", .Hex(TraceHandle(window)).Number(point->x).Number(point->y));
  return ::ScreenToClient(ToWin(window), ToWin(point));
}

BOOL ClientToScreen(HWND window, Point* point) {
  PLAT_TRACE("ClientToScreen", .Hex(TraceHandle(window)).Number(point->x).Number(point->y));
  return ::ClientToScreen(ToWin(window), ToWin(point));
}

HBITMAP LoadBitmapA(HINSTANCE instance, const char* name) {
  PLAT_TRACE("LoadBitmapA", .Text(DescribeName(name).c_str()));
  return reinterpret_cast<HBITMAP>(::LoadBitmapA(ToWin(instance), name));
}

HCURSOR LoadCursorA(HINSTANCE instance, const char* name) {
  PLAT_TRACE("LoadCursorA", .Text(DescribeName(name).c_str()));
  return reinterpret_cast<HCURSOR>(::LoadCursorA(ToWin(instance), name));
}

HCURSOR SetCursor(HCURSOR cursor) {
  PLAT_TRACE("SetCursor", .Hex(TraceHandle(cursor)));
  return reinterpret_cast<HCURSOR>(::SetCursor(ToWin(cursor)));
}

HWND SetCapture(HWND window) {
  PLAT_TRACE("SetCapture", .Hex(TraceHandle(window)));
  return reinterpret_cast<HWND>(::SetCapture(ToWin(window)));
}

BOOL ReleaseCapture() {
  PLAT_TRACE("ReleaseCapture");
  return ::ReleaseCapture() ? kTrue : kFalse;
}

HWND GetCapture() { return reinterpret_cast<HWND>(::GetCapture()); }

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PLAT_TRACE("PostMessageA", .Hex(TraceHandle(window)).Hex(message).Number(static_cast<std::int64_t>(wParam))
                                 .Number(lParam));
  return ::PostMessageA(ToWin(window), message, wParam, lParam);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PLAT_TRACE("SendMessageA", .Hex(TraceHandle(window)).Hex(message).Number(static_cast<std::int64_t>(wParam))
                                 .Number(lParam));
  return ::SendMessageA(ToWin(window), message, wParam, lParam);
}

void Sleep(DWORD milliseconds) {
  PLAT_TRACE("Sleep", .Number(milliseconds));
  ::Sleep(milliseconds);
}

}  // namespace plat
