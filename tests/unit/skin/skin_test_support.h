// Test support of the skin's tests: drawing contexts to draw into, small
// source bitmaps of known pixels, pixel comparisons that name the failing
// pixel, and the call trace as lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi_types.h"
#include "platform/testing/test_window.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_control.h"
#include "skin/skin_surface.h"

namespace skin::testing {

plat::HINSTANCE Instance();

// Colours the tests draw with; none is pure white.
inline constexpr plat::Colour kSentinel = 0x00C000;  // "not drawn"
inline constexpr plat::Colour kWhite = 0xFFFFFF;

// A distinct, recognisable colour for pixel (x, y) of a source bitmap.
plat::Colour PatternColour(int x, int y);

// The screen's drawing context, for the life of the object.
class ScreenDC {
 public:
  ScreenDC();
  ~ScreenDC();
  plat::HDC get() const { return dc_; }

 private:
  plat::HDC dc_;
};

// A memory drawing context over a bitmap of its own, filled with one colour.
class Canvas {
 public:
  Canvas(int width, int height, plat::Colour fill = kSentinel);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  plat::HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Fill(plat::Colour colour);

 private:
  int width_;
  int height_;
  plat::HDC dc_;
  plat::HBITMAP bitmap_;
  plat::HGDIOBJ previous_;
};

// A source bitmap held from the cache (a blank key of its own), painted
// with PatternColour or a given picture, released at the end.
class TestSprite {
 public:
  TestSprite(int width, int height, const std::function<plat::Colour(int x, int y)>& picture = PatternColour);
  ~TestSprite();
  const SkinBitmap& bitmap() const { return bitmap_; }
  plat::Colour At(int x, int y) const { return picture_(x, y); }

 private:
  std::function<plat::Colour(int, int)> picture_;
  SkinBitmap bitmap_;
};

// Compares every pixel of dc in [0, width) x [0, height) with expected;
// names the first pixel that differs.
::testing::AssertionResult PixelsAre(plat::HDC dc, int left, int top, int right, int bottom,
                                     const std::function<plat::Colour(int x, int y)>& expected);

// Trace lines whose call name is name.
std::vector<std::string> CallsNamed(const std::vector<std::string>& trace, const std::string& name);
// Number of trace lines whose call name is one of names.
int CountCalls(const std::vector<std::string>& trace, std::initializer_list<const char*> names);

std::string Hex(std::uint64_t value);
template <typename Handle>
std::string HexHandle(Handle handle) {
  return Hex(reinterpret_cast<std::uintptr_t>(handle));
}

// A control that logs what the surface asks of it ("<name> mouse 0x201",
// "<name> draw"), answers mouse messages with a set result and, when it has
// an area, fills it with its colour when drawn.
class RecordingControl : public SkinControl {
 public:
  RecordingControl(SkinContext* context, std::vector<std::string>* log, std::string name, bool answer = false,
                   const char* statusText = nullptr);
  ~RecordingControl() override;
  bool HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
  void Draw(plat::HDC dc) override;

  bool answer;
  plat::Rect area{};
  plat::Colour colour = 0;
  // currentDC as HandleMouse and Draw found it.
  plat::HDC dcAtMouse = nullptr;
  plat::HDC dcAtDraw = nullptr;
  // Runs inside HandleMouse, before it answers.
  std::function<void()> onMouse;
  // Counts the destructions of every RecordingControl.
  static int destroyed;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// The installer's window in small: a 500 x 293 window with a surface
// attached (background 222, cursor 120), the status line where the installer
// puts it, white status text, painting through the surface and every mouse
// message offered to the controls first.
class SkinWindow {
 public:
  static constexpr plat::Rect kStatusLine{20, 273, 355, 293};

  SkinWindow();
  ~SkinWindow();

  SkinContext& context() { return context_; }
  SkinSurface& surface() { return *surface_; }
  plat::HWND handle() const { return window_.handle(); }

  // Posts a mouse message at client (x, y) and lets the window handle it.
  void Mouse(plat::UINT message, int x, int y);
  // What the surface answered to each mouse message, in order.
  const std::vector<int>& answers() const { return answers_; }
  // The NotifyMessage wparams waiting in the window's queue (taken out).
  std::vector<plat::WPARAM> TakeNotifications();
  // Repaints the rectangle now.
  void Repaint(const plat::Rect& area);
  // Reads the window's pixels.
  plat::HDC WindowDC() const { return windowDC_; }
  plat::Colour BackgroundAt(int x, int y) const;
  // Fills the rectangle of the window with one colour.
  void Fill(const plat::Rect& area, plat::Colour colour);
  // Whether the window's status line shows the bare background.
  bool StatusLineIsEmpty() const;

 private:
  SkinContext context_{};
  plat::testing::TestWindow window_;
  std::unique_ptr<SkinSurface> surface_;
  plat::HDC windowDC_ = nullptr;
  std::vector<int> answers_;
};

}  // namespace skin::testing
