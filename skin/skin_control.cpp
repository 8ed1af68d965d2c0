#include "skin/skin_control.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi.h"
#include "platform/scoped_gdi.h"
#include "platform/user.h"
#include "skin/bitmap_cache.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"

namespace skin {
namespace {

// Copies at most size - 1 characters and always ends the text.
void CopyText(char* target, std::size_t size, const char* text) {
  std::size_t length = 0;
  if (text) {
    while (length + 1 < size && text[length] != '\0') ++length;
    std::memcpy(target, text, length);
  }
  target[length] = '\0';
}

int Sign16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }

}  // namespace

SkinControl::SkinControl(SkinContext* context, const char* statusText)
    : enabled(true), visible(true), erased(false), statusState(StatusPart::None), notifyId(0), context(context) {
  CopyText(this->statusText, sizeof this->statusText, statusText);
  if (context->controlCount >= 0 && context->controlCount < kMaxSkinControls) {
    context->controls[context->controlCount++] = this;
    registered_ = true;
  }
}

SkinControl::~SkinControl() = default;

int SkinControl::GetValue() { return 0; }

void SkinControl::SetValue(int) {}

void SkinControl::SetEnabled(bool on) {
  if (on) erased = false;
  visible = on;
  enabled = on;
  Redraw();
}

void SkinControl::Redraw() {
  if (erased) return;
  if (context->currentDC) {
    Draw(context->currentDC);
  } else {
    const plat::WindowDC dc(context->window);
    if (NormalFont) plat::SelectObject(dc.Get(), NormalFont);
    plat::SetBkMode(dc.Get(), plat::TRANSPARENT);
    Draw(dc.Get());
  }
  if (!visible) erased = true;
}

void SkinControl::ShowStatus(StatusPart part) {
  if (part == statusState || statusText[0] == '\0') return;
  const plat::Rect& line = context->statusRect;
  if (context->background) {
    TileBitmap(*context->background, context->backDC, line.left, line.top, line.right, line.bottom);
  }
  plat::SetTextColor(context->backDC, StatusTextColour);

  const char* at = std::strchr(statusText, '@');
  char shown[kStatusTextSize] = "";
  if (part == StatusPart::BeforeAt) {
    const std::size_t length = at ? static_cast<std::size_t>(at - statusText) : std::strlen(statusText);
    std::memcpy(shown, statusText, length);
    shown[length] = '\0';
  } else if (part == StatusPart::AfterAt && at) {
    CopyText(shown, sizeof shown, at + 1);
  }
  if (part == StatusPart::BeforeAt || part == StatusPart::AfterAt) DrawTextAt(context->backDC, line.left, line.top, shown);
  CopyRect(context->currentDC, context->backDC, line);
  statusState = part;
}

bool SkinControl::HitTest(int left, int top, int right, int bottom, plat::LPARAM lParam) {
  const int x = static_cast<int>(lParam & 0xFFFF);
  const int y = static_cast<int>((lParam >> 16) & 0xFFFF);
  return left <= x && x <= right && top <= y && y <= bottom;
}

void SkinControl::Notify(plat::HWND window, int id) {
  if (id != 0) plat::PostMessageA(window, NotifyMessage, static_cast<plat::WPARAM>(id), 0);
}

void SkinControl::ReleaseMouse(plat::HWND window) {
  if (plat::GetCapture() == window) plat::ReleaseCapture();
}

plat::Rect MakeRect(int x, int y, int width, int height) {
  const int left = Sign16(x);
  const int top = Sign16(y);
  return {left, top, left + Sign16(width), top + Sign16(height)};
}

}  // namespace skin
