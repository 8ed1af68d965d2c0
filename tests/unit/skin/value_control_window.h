// A skinned test window for the link and value-control tests: a real window
// attached to a SkinSurface (installer background 222, hand cursor 120), whose
// paint message runs the surface's paint cycle, with the mouse driven through
// the surface's dispatch; plus a strip bitmap of known pixels that controls
// created by key share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi_types.h"
#include "platform/testing/test_window.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_context.h"
#include "skin/skin_surface.h"

namespace skin::testing {

using PixelRule = std::function<plat::Colour(int x, int y)>;

class ControlWindow {
 public:
  // Client area width x height at (left, top) of the screen.
  ControlWindow(int width = 500, int height = 300, int left = 40, int top = 40);
  ~ControlWindow();

  plat::HWND handle() const { return window_->handle(); }
  plat::testing::TestWindow& window() { return *window_; }
  SkinSurface& surface() { return *surface_; }

  // A mouse message at client (x, y) through the surface's dispatch.
  int Dispatch(plat::UINT message, int x, int y);
  // Repaints the whole window now, through its paint message.
  void Repaint();
  // The wparams of the NotifyMessages posted so far, taken off the queue.
  std::vector<plat::WPARAM> Posted();
  // Runs for every other message the window gets (before the paint cycle
  // handling); answers true when it handled the message.
  void SetExtraHandler(std::function<bool(plat::UINT, plat::WPARAM, plat::LPARAM)> handler) {
    extra_ = std::move(handler);
  }

  // Fills a rectangle of the window's client area with one colour.
  void Fill(const plat::Rect& area, plat::Colour colour);
  ::testing::AssertionResult PixelsAre(const plat::Rect& area, const PixelRule& expected);
  // How many pixels of the area have exactly this colour.
  int CountColour(const plat::Rect& area, plat::Colour colour);

  // Pixel (x, y) of the background tiled from the window's origin.
  plat::Colour Background(int x, int y) const;

  SkinContext context{};

 private:
  std::unique_ptr<plat::testing::TestWindow> window_;
  std::unique_ptr<SkinSurface> surface_;
  std::function<bool(plat::UINT, plat::WPARAM, plat::LPARAM)> extra_;
};

// A bitmap held in the cache under a blank key of its own and painted with a
// picture, so that a control asking for key() shares these very pixels.
// Released at the end.
class PaintedStrip {
 public:
  PaintedStrip(int width, int height, const PixelRule& picture);
  ~PaintedStrip();
  PaintedStrip(const PaintedStrip&) = delete;
  PaintedStrip& operator=(const PaintedStrip&) = delete;

  int key() const { return static_cast<int>(key_); }
  plat::Colour At(int x, int y) const { return picture_(x, y); }

 private:
  plat::DWORD key_;
  PixelRule picture_;
  SkinBitmap bitmap_;
};

// Distinct colours for pixels of a strip up to 255 x 255, none white.
plat::Colour StripColour(int x, int y);

}  // namespace skin::testing
