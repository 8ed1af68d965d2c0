// A push button drawn from bitmaps: a normal and a pressed look, an optional
// caption, its hint in the status line while the pointer is over it, the
// pressed look while the left button is held on it, and a NotifyMessage when
// the left button is released after a press that stayed on it.
#pragma once

#include <optional>

#include "platform/gdi_types.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_control.h"

namespace skin {

inline constexpr int kCaptionSize = 60;

class SkinButton : public SkinControl {
 public:
  struct Options {
    // Of the position only left and top count when there is a normal
    // bitmap: the button takes its size from it.
    plat::Rect position{};
    // Bitmap ids, 0 for none. Equal ids draw the pressed look as the normal
    // one shifted one pixel right and down.
    int normalId = 0;
    int pressedId = 0;
    int notifyId = 0;
    const char* statusText = nullptr;
    const char* caption = nullptr;
    // Where the caption goes, its corner counted from the position's.
    std::optional<plat::Placement> captionPlacement{};
  };

  // What a button is doing with a press of the left button.
  enum class PressState {
    Idle = 0,
    // Went down inside and not yet released.
    Pressed = 1,
    // Released after a click; behaves like Idle.
    Clicked = 3,
  };

  SkinButton(SkinContext* context, const Options& options);
  ~SkinButton() override;

  // A press inside takes the mouse capture; the release, a move out of the
  // button or the capture's loss to another window gives it up.
  bool HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
  // Always the normal look, whatever the press state.
  void Draw(plat::HDC dc) override;

  // The pressed or normal look, at once, into currentDC.
  void DrawPressed(bool pressed);
  // Whether a message's position lies strictly inside the button: all four
  // edges of rect are outside.
  bool HitTestInner(plat::LPARAM lParam) const;

  // Owned (DeleteSkinBitmap at destruction); null when making one failed.
  SkinBitmap* normalBitmap;
  SkinBitmap* pressedBitmap;
  PressState pressState;
  int x;
  int y;
  plat::Rect rect;
  char caption[kCaptionSize];
  plat::Rect captionRect;
  // Draw puts the normal look straight into the given context, pixel by
  // pixel from the centre out, instead of composing it in the back buffer.
  bool directDraw;
  // How far right and down the pressed look is drawn: 1 when both looks are
  // one bitmap, else 0.
  int pressOffset;

 private:
  // A held press ends without a click: the normal look, idle.
  void CancelPress();
  void DrawCaption(plat::HDC dc);
  SkinBitmap* MakeBitmap(int id);
};

}  // namespace skin
