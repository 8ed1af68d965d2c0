// A push button drawn from bitmaps: a normal and a pressed look, an optional
// caption, its hint in the status line while the pointer is over it, the
// pressed look while the left button is held on it, and a NotifyMessage when
// the left button is released after a press that stayed on it.
#pragma once

#include "platform/gdi_types.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_control.h"

namespace skin {

inline constexpr int kCaptionSize = 60;

class SkinButton : public SkinControl {
 public:
  // Of position only left and top count when there is a normal bitmap: the
  // button takes its size from it. Equal ids draw the pressed look as the
  // normal one shifted one pixel right and down. captionRect is (dx, dy,
  // width, height) from the position's corner; bitmap id 0 means none.
  SkinButton(SkinContext* context, const plat::Rect& position, int normalId, int pressedId, int notifyId,
             const char* statusText, const char* caption, const plat::Rect* captionRect);
  ~SkinButton() override;

  // A press inside takes the mouse capture; the release, a move out of the
  // button or the capture's loss to another window gives it up.
  int HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
  // Always the normal look, whatever the press state.
  void Draw(plat::HDC dc) override;

  // The pressed (nonzero) or normal look, at once, into currentDC.
  void DrawPressed(int pressed);
  // Whether a message's position lies strictly inside the button: all four
  // edges of rect are outside.
  int HitTestInner(plat::LPARAM lParam) const;

  // pressState values.
  static constexpr int kIdle = 0;
  static constexpr int kPressed = 1;
  static constexpr int kClicked = 3;

  // Owned (DeleteSkinBitmap at destruction); null when making one failed.
  SkinBitmap* normalBitmap;
  SkinBitmap* pressedBitmap;
  int pressState;
  int x;
  int y;
  plat::Rect rect;
  char caption[kCaptionSize];
  plat::Rect captionRect;
  // 1: Draw puts the normal look straight into the given context, pixel by
  // pixel from the centre out, instead of composing it in the back buffer.
  int directDraw;
  int pressOffset;

 private:
  // A held press ends without a click: the normal look, idle.
  void CancelPress();
  void DrawCaption(plat::HDC dc);
  SkinBitmap* MakeBitmap(int id);
};

}  // namespace skin
