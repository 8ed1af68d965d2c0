#include "value_control_window.h"

#include "platform/gdi.h"
#include "platform/user.h"
#include "skin/skin_control.h"
#include "skin_test_support.h"

namespace skin::testing {

ControlWindow::ControlWindow(int width, int height, int left, int top) {
  window_ = std::make_unique<plat::testing::TestWindow>(width, height, left, top);
  surface_ = std::make_unique<SkinSurface>(&context, Instance());
  window_->SetHandler([this](plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
    if (extra_ && extra_(message, wParam, lParam)) return true;
    // Mouse messages are dispatched by the tests; the capture's loss comes
    // from the system.
    if (message == plat::WM_CAPTURECHANGED) {
      surface_->DispatchMouse(handle(), message, wParam, lParam);
      return true;
    }
    if (message != plat::WM_PAINT) return false;
    surface_->BeginPaintCycle();
    surface_->PaintSkin();
    surface_->EndPaintCycle();
    return true;
  });
  const plat::Rect statusLine{0, 280, 200, 293};
  surface_->Attach(window_->handle(), 222, 120, &statusLine);
  window_->Pump();
}

ControlWindow::~ControlWindow() {
  // The surface deletes the controls; the window goes after.
  surface_.reset();
  window_->SetHandler(nullptr);
}

int ControlWindow::Dispatch(plat::UINT message, int x, int y) {
  return surface_->DispatchMouse(handle(), message, 0, plat::MakeLParam(x, y));
}

void ControlWindow::Repaint() {
  plat::InvalidateRect(handle(), nullptr, plat::kFalse);
  plat::UpdateWindow(handle());
}

std::vector<plat::WPARAM> ControlWindow::Posted() { return window_->TakePosted(NotifyMessage); }

void ControlWindow::Fill(const plat::Rect& area, plat::Colour colour) {
  const plat::HDC dc = plat::GetDC(handle());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) plat::SetPixelV(dc, x, y, colour);
  }
  plat::ReleaseDC(handle(), dc);
}

::testing::AssertionResult ControlWindow::PixelsAre(const plat::Rect& area, const PixelRule& expected) {
  const plat::HDC dc = plat::GetDC(handle());
  auto result = testing::PixelsAre(dc, area.left, area.top, area.right, area.bottom, expected);
  plat::ReleaseDC(handle(), dc);
  return result;
}

int ControlWindow::CountColour(const plat::Rect& area, plat::Colour colour) {
  const plat::HDC dc = plat::GetDC(handle());
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += plat::GetPixel(dc, x, y) == colour ? 1 : 0;
  }
  plat::ReleaseDC(handle(), dc);
  return count;
}

plat::Colour ControlWindow::Background(int x, int y) const {
  const SkinBitmap& background = *context.background;
  return plat::GetPixel(background.memoryDC, x % background.width, y % background.height);
}

namespace {

// Keys of blank bitmaps with a serial number in bits 10-15 (above every
// resource id of the program), counted down from the top so as not to meet
// the other skin tests' sprites.
plat::DWORD NextStripKey(int width, int height) {
  static plat::DWORD serial = 64;
  serial = serial > 1 ? serial - 1 : 63;
  return BlankBitmapKey(width, height) | serial << 10;
}

}  // namespace

PaintedStrip::PaintedStrip(int width, int height, const PixelRule& picture)
    : key_(NextStripKey(width, height)), picture_(picture) {
  ScreenDC screen;
  bitmap_.Acquire(Instance(), screen.get(), key_);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) plat::SetPixelV(bitmap_.memoryDC, x, y, picture_(x, y));
  }
}

PaintedStrip::~PaintedStrip() { bitmap_.Release(); }

plat::Colour StripColour(int x, int y) {
  return plat::MakeColour(static_cast<plat::BYTE>(x), static_cast<plat::BYTE>(y), 0x80);
}

}  // namespace skin::testing
