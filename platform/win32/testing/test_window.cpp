#include "platform/testing/test_window.h"

#include <windows.h>

namespace plat::testing {
namespace {

constexpr char kClassName[] = "SkinTestWindow";

::LRESULT CALLBACK WindowProcedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TestWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && self->Handle(message, wParam, lParam)) return 0;
  return ::DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // No background brush: the window shows only what the test draws.
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

TestWindow::TestWindow(int width, int height, int left, int top) {
  RegisterOnce();
  ::HWND window = ::CreateWindowExA(0, kClassName, "skin test", WS_POPUP, left, top, width, height, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), this);
  window_ = reinterpret_cast<HWND>(window);
  // Shown without activation: Wine then leaves the window unmanaged, and
  // destroying it does not wait for a window manager that is not there.
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  Pump();
}

TestWindow::~TestWindow() {
  if (window_) {
    ::SetWindowLongPtrA(reinterpret_cast<::HWND>(window_), GWLP_USERDATA, 0);
    ::DestroyWindow(reinterpret_cast<::HWND>(window_));
  }
}

bool TestWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  received_.push_back(message);
  return handler_ && handler_(message, wParam, lParam);
}

void TestWindow::Pump(UINT firstKept) {
  ::MSG message;
  while (::PeekMessageA(&message, reinterpret_cast<::HWND>(window_), 0, firstKept - 1, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

std::vector<WPARAM> TestWindow::TakePosted(UINT id) {
  std::vector<WPARAM> wParams;
  ::MSG message;
  while (::PeekMessageA(&message, reinterpret_cast<::HWND>(window_), id, id, PM_REMOVE)) {
    wParams.push_back(message.wParam);
  }
  return wParams;
}

}  // namespace plat::testing
