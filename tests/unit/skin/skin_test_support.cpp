/*
 * Builds the drawing targets and fixtures that the skin's tests share, and reads back what they
 * hold. Canvas and TestSprite set every pixel with one SetPixelV call each, so their contents are
 * known exactly. PixelsAre then reads pixels back and reports the first one that differs.
 * CallsNamed and CountCalls pick trace lines by the call name before the opening parenthesis.
 * RecordingControl logs what a surface asks of it into a vector the test owns, and SkinWindow
 * routes a test window's mouse and paint messages through a SkinSurface that it creates and
 * attaches before the first paint.
 */
#include "skin_test_support.h"

#include <cstdio>

#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/user.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"

namespace skin::testing {

plat::HINSTANCE Instance() { return plat::GetModuleHandleA(nullptr); }

plat::Colour PatternColour(int x, int y) {
  // Red and green step by 3 from 10, so PatternColour(2, 5) is red 16, green 25, blue 0x80; the
  // BYTE cast wraps once 10 + 3 * x passes 255, so colours repeat from x or y = 82 on.
  return plat::MakeColour(static_cast<plat::BYTE>(10 + 3 * x), static_cast<plat::BYTE>(10 + 3 * y), 0x80);
}

ScreenDC::ScreenDC() : dc_(plat::GetDC(nullptr)) {}
ScreenDC::~ScreenDC() { plat::ReleaseDC(nullptr, dc_); }

Canvas::Canvas(int width, int height, plat::Colour fill) : width_(width), height_(height) {
  ScreenDC screen;
  plat::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so row y of the bits is row y of the picture.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  // With no init flag and no bits the bitmap's contents start undefined, which is why the
  // constructor ends with Fill.
  bitmap_ = plat::CreateDIBitmap(screen.get(), &info.bmiHeader, 0, nullptr, &info, plat::DIB_RGB_COLORS);
  dc_ = plat::CreateCompatibleDC(screen.get());
  // The DC's original object is kept so the destructor can select it back, because GDI does not
  // delete a bitmap that is still selected into a DC.
  previous_ = plat::SelectObject(dc_, bitmap_);
  Fill(fill);
}

Canvas::~Canvas() {
  plat::SelectObject(dc_, previous_);
  plat::DeleteDC(dc_);
  plat::DeleteObject(bitmap_);
}

void Canvas::Fill(plat::Colour colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) plat::SetPixelV(dc_, x, y, colour);
  }
}

namespace {

// Each sprite gets a key of its own: its size plus a serial number in bits
// 10-15, which keeps the resource id above every real one.
plat::DWORD NextSpriteKey(int width, int height) {
  // Function-local and shared by every TestSprite: serial % 63 + 1 runs 1, 2, ..., 63, 1, so up to
  // 63 keys of one size differ and the serial field is never 0.
  static plat::DWORD serial = 0;
  serial = serial % 63 + 1;
  // For example, the third sprite of 52 x 13 gets BlankBitmapKey(52, 13) | 3 << 10, that is |
  // 0xC00.
  return BlankBitmapKey(width, height) | serial << 10;
}

}  // namespace

TestSprite::TestSprite(int width, int height, const std::function<plat::Colour(int, int)>& picture)
    : picture_(picture) {
  ScreenDC screen;
  // Acquire must come first, because the painting below goes into the memoryDC it provides.
  bitmap_.Acquire(Instance(), screen.get(), NextSpriteKey(width, height));
  for (int y = 0; y < height; ++y) {
    // The same picture_ also serves At, so a test's expected colour and the painted colour come
    // from one function.
    for (int x = 0; x < width; ++x) plat::SetPixelV(bitmap_.memoryDC, x, y, picture_(x, y));
  }
}

TestSprite::~TestSprite() { bitmap_.Release(); }

std::string Hex(std::uint64_t value) {
  char text[24];
  // 24 bytes hold "0x", up to 16 hex digits and the terminator.
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

::testing::AssertionResult PixelsAre(plat::HDC dc, int left, int top, int right, int bottom,
                                     const std::function<plat::Colour(int, int)>& expected) {
  // Rows, then columns, over half-open ranges, stopping at the first mismatch, so the message
  // names the topmost, then leftmost, differing pixel; an empty range succeeds.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const plat::Colour actual = plat::GetPixel(dc, x, y);
      const plat::Colour wanted = expected(x, y);
      if (actual != wanted) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(actual) << ", expected "
                                             << Hex(wanted);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> CallsNamed(const std::vector<std::string>& trace, const std::string& name) {
  std::vector<std::string> calls;
  for (const std::string& line : trace) {
    // Matching name + "(" as a prefix keeps "SetPixel" from counting "SetPixelV(" lines; a line
    // shorter than the prefix fails the compare.
    if (line.compare(0, name.size() + 1, name + "(") == 0) calls.push_back(line);
  }
  return calls;
}

int CountCalls(const std::vector<std::string>& trace, std::initializer_list<const char*> names) {
  int count = 0;
  // Each name is matched on its own, so CountCalls(trace, {"SetPixel", "SetPixelV"}) counts each
  // line once.
  for (const char* name : names) count += static_cast<int>(CallsNamed(trace, name).size());
  return count;
}

int RecordingControl::destroyed = 0;

RecordingControl::RecordingControl(SkinContext* context, std::vector<std::string>* log, std::string name, bool answer,
                                   const char* statusText)
    : SkinControl(context, statusText), answer(answer), log_(log), name_(std::move(name)) {}

RecordingControl::~RecordingControl() { ++destroyed; }

bool RecordingControl::HandleMouse(plat::HWND, plat::UINT message, plat::WPARAM, plat::LPARAM) {
  log_->push_back(name_ + " mouse " + Hex(message));
  // Records the DC the context held while the surface dispatched, so tests can check which one it
  // had set.
  dcAtMouse = context->currentDC;
  // The hook runs before the answer is returned, so a test can act in the middle of a dispatch.
  if (onMouse) onMouse();
  return answer;
}

void RecordingControl::Draw(plat::HDC dc) {
  log_->push_back(name_ + " draw");
  dcAtDraw = dc;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) plat::SetPixelV(dc, x, y, colour);
  }
}

// The surface is made before the handler that calls it and attached after it. The status rect and
// text colour are set before the first Repaint, so the first paint already uses them.
SkinWindow::SkinWindow() : window_(500, 293) {
  surface_ = std::make_unique<SkinSurface>(&context_, Instance());
  window_.SetHandler([this](plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
    if (IsSkinMouseMessage(message)) {
      // Every mouse message is taken here and the surface's answer is logged, whatever that answer
      // was.
      answers_.push_back(surface_->DispatchMouse(window_.handle(), message, wParam, lParam));
      return true;
    }
    if (message != plat::WM_PAINT) return false;
    // Each WM_PAINT runs Begin, Paint and End in that order.
    surface_->BeginPaintCycle();
    surface_->PaintSkin();
    surface_->EndPaintCycle();
    return true;
  });
  surface_->Attach(window_.handle(), 222, 120, nullptr);
  context_.statusRect = kStatusLine;
  StatusTextColour = 0xFFFFFF;
  // Kept for the window's life for pixel reads and Fill, and released in the destructor.
  windowDC_ = plat::GetDC(window_.handle());
  Repaint({0, 0, 500, 293});
}

SkinWindow::~SkinWindow() {
  plat::ReleaseDC(window_.handle(), windowDC_);
  // Reset explicitly so the surface goes before the window and context it was given.
  surface_.reset();
}

void SkinWindow::Mouse(plat::UINT message, int x, int y) {
  plat::PostMessageA(window_.handle(), message, 0, plat::MakeLParam(x, y));
  // Posting and then pumping carries the message through the window's queue and handler before
  // Mouse returns.
  window_.Pump();
}

std::vector<plat::WPARAM> SkinWindow::TakeNotifications() { return window_.TakePosted(NotifyMessage); }

void SkinWindow::Repaint(const plat::Rect& area) {
  // The background is not erased, and UpdateWindow then delivers the WM_PAINT at once.
  plat::InvalidateRect(window_.handle(), &area, plat::kFalse);
  plat::UpdateWindow(window_.handle());
}

plat::Colour SkinWindow::BackgroundAt(int x, int y) const {
  const SkinBitmap& background = *context_.background;
  // Modulo tiles the background: with a 100-wide background, x = 250 reads column 50.
  // context_.background must be set.
  return plat::GetPixel(background.memoryDC, x % background.width, y % background.height);
}

void SkinWindow::Fill(const plat::Rect& area, plat::Colour colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) plat::SetPixelV(windowDC_, x, y, colour);
  }
}

bool SkinWindow::StatusLineIsEmpty() const {
  const plat::Rect& line = kStatusLine;
  return PixelsAre(windowDC_, line.left, line.top, line.right, line.bottom,
                   [this](int x, int y) { return BackgroundAt(x, y); });
}

}  // namespace skin::testing
