#include "skin/skin_button.h"

#include <cstring>
#include <new>

#include "platform/gdi.h"
#include "platform/user.h"
#include "skin/blitters.h"

namespace skin {

SkinButton::SkinButton(SkinContext* context, const Options& options)
    : SkinControl(context, options.statusText), caption{}, captionRect{} {
  if (options.caption) std::strncpy(caption, options.caption, sizeof caption - 1);
  const plat::Rect& position = options.position;
  if (const auto& place = options.captionPlacement) {
    captionRect = plat::RectOf({position.left + place->x, position.top + place->y, place->width, place->height});
  }
  rect = position;
  normalBitmap = MakeBitmap(options.normalId);
  pressedBitmap = MakeBitmap(options.pressedId);
  x = position.left;
  y = position.top;
  if (normalBitmap) {
    rect.right = x + normalBitmap->width;
    rect.bottom = y + normalBitmap->height;
  }
  if (options.normalId == options.pressedId) {
    ++rect.right;
    ++rect.bottom;
    pressOffset = 1;
  } else {
    pressOffset = 0;
  }
  pressState = PressState::Idle;
  directDraw = false;
  notifyId = options.notifyId;
}

SkinButton::~SkinButton() {
  DeleteSkinBitmap(pressedBitmap);
  DeleteSkinBitmap(normalBitmap);
}

SkinBitmap* SkinButton::MakeBitmap(int id) {
  if (id == 0) return nullptr;
  return new (std::nothrow) SkinBitmap(context->instance, context->currentDC, static_cast<plat::DWORD>(id));
}

bool SkinButton::HitTestInner(plat::LPARAM lParam) const {
  const int px = static_cast<int>(lParam & 0xFFFF);
  const int py = static_cast<int>((lParam >> 16) & 0xFFFF);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  return x < px && px < x + width && y < py && py < y + height;
}

void SkinButton::CancelPress() {
  DrawPressed(false);
  pressState = PressState::Idle;
}

bool SkinButton::HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM, plat::LPARAM lParam) {
  switch (message & 0xFFFF) {
    case plat::WM_MOUSEMOVE:
      if (HitTestInner(lParam)) {
        ShowStatus(StatusPart::BeforeAt);
      } else {
        if (pressState == PressState::Pressed) {
          CancelPress();
          ReleaseMouse(window);
        }
        ShowStatus(StatusPart::None);
      }
      return false;
    case plat::WM_LBUTTONDOWN:
      if (HitTestInner(lParam)) {
        DrawPressed(true);
        pressState = PressState::Pressed;
        // Every mouse message comes here while the button is held, even one
        // outside the window: a release out there still ends the press.
        plat::SetCapture(window);
      }
      return false;
    case plat::WM_LBUTTONUP:
      // A press that left the button was already cancelled by that move.
      if (pressState == PressState::Pressed) {
        DrawPressed(false);
        Notify(window, notifyId);
        pressState = PressState::Clicked;
        ReleaseMouse(window);
        return true;
      }
      pressState = PressState::Idle;
      return false;
    case plat::WM_CAPTURECHANGED:
      // Another window took the mouse while the button was held.
      if (pressState == PressState::Pressed) CancelPress();
      return false;
    default:
      return false;
  }
}

void SkinButton::Draw(plat::HDC dc) {
  const SkinBitmap* background = context->background;
  if (!visible) {
    if (background) TileBitmap(*background, dc, rect.left, rect.top, rect.right, rect.bottom);
  } else if (normalBitmap) {
    if (directDraw) {
      DrawSpriteDirect(*normalBitmap, dc, x, y, 0, 0);
    } else {
      if (background) TileBitmap(*background, context->backDC, rect.left, rect.top, rect.right, rect.bottom);
      DrawSprite(*normalBitmap, context->backDC, x, y, 0, 0);
      CopyRect(dc, context->backDC, rect);
    }
  }
  DrawCaption(dc);
}

void SkinButton::DrawPressed(bool pressed) {
  if (!pressedBitmap || !normalBitmap) return;
  if (context->background) {
    TileBitmap(*context->background, context->backDC, rect.left, rect.top, rect.right, rect.bottom);
  }
  if (pressed) {
    DrawSprite(*pressedBitmap, context->backDC, x + pressOffset, y + pressOffset, 0, 0);
  } else {
    DrawSprite(*normalBitmap, context->backDC, x, y, 0, 0);
  }
  CopyRect(context->currentDC, context->backDC, rect);
  DrawCaption(context->currentDC);
}

void SkinButton::DrawCaption(plat::HDC dc) {
  if (caption[0] == '\0') return;
  if (context->background) {
    TileBitmap(*context->background, context->backDC, captionRect.left, captionRect.top, captionRect.right,
               captionRect.bottom);
  }
  DrawTextAt(context->backDC, captionRect.left, captionRect.top, caption);
  CopyRect(dc, context->backDC, captionRect);
}

}  // namespace skin
