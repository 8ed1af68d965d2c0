#include "skin/skin_value_control.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/user.h"
#include "skin/blitters.h"
#include "skin/picker_popup.h"

namespace skin {
namespace {

constexpr int kLabelBias = 0x8000;

void CopyName(char* target, std::size_t size, const char* text) {
  if (text) std::strncpy(target, text, size - 1);
  target[size - 1] = '\0';
}

// Keeps a 64-bit intermediate within the 32-bit value's range.
int ToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

SkinValueControl::SkinValueControl(SkinContext* context, const Options& options)
    : SkinControl(context, options.statusText) {
  flags = options.flags;
  strip = nullptr;
  CopyName(componentName, sizeof componentName, options.componentName);
  if (flags & ValueDataOnly) return;

  strip = new (std::nothrow)
      SkinBitmap(context->instance, context->currentDC, static_cast<plat::DWORD>(options.bitmapId));

  const int maximum = options.maximum;
  if (flags & ValuePicker) {
    mode = ValueMode::Picker;
  } else {
    mode = maximum > 0 ? ValueMode::Counter : ValueMode::Toggle;
  }

  const plat::Placement& place = options.placement;
  const int stripHeight = strip ? strip->height : 0;
  eraseRect = plat::RectOf(place);
  const int side = mode == ValueMode::Picker ? kPickerCell : stripHeight;
  const int width = (flags & ValueDoubleWidth) ? 2 * stripHeight : side;
  frameRect = plat::RectOf({place.x, place.y, width, side});

  minValue = options.minimum;
  notifyId = options.notifyId;
  if (maximum > 0) {
    maxValue = maximum;
  } else {
    // The lowest maximum has no positive counterpart; it stands for the top.
    maxValue = maximum == INT_MIN ? INT_MAX : -maximum;
  }
  value = minValue;
  labelRise = static_cast<int>(options.labelOffset & 0xFFFF) - kLabelBias;
  labelDx = static_cast<int>(options.labelOffset >> 16 & 0xFFFF) - kLabelBias;
  CopyName(label, sizeof label, options.label);
}

SkinValueControl::~SkinValueControl() { DeleteSkinBitmap(strip); }

int SkinValueControl::GetValue() {
  if (flags & ValueDataOnly) return value;
  return ToInt(std::int64_t{value} - minValue);
}

void SkinValueControl::SetValue(int v) {
  if (flags & ValueDataOnly) {
    value = v;
    return;
  }
  std::int64_t wanted = std::int64_t{v} + minValue;
  if (wanted < minValue) wanted = minValue;
  if (wanted > maxValue) wanted = maxValue;
  value = ToInt(wanted);
}

void SkinValueControl::Wrap() {
  if (value > maxValue) value = minValue;
  // Only a negative value wraps to the top, whatever the minimum.
  if (value < 0) value = maxValue;
}

void SkinValueControl::Step(int delta) {
  // The wrap rule on the stepped value, which may lie past the 32-bit range.
  std::int64_t stepped = std::int64_t{value} + delta;
  if (stepped > maxValue) stepped = minValue;
  if (stepped < 0) stepped = maxValue;
  value = static_cast<int>(stepped);
}

void SkinValueControl::DrawNow() {
  if (context->currentDC) {
    Draw(context->currentDC);
  } else {
    Redraw();
  }
}

bool SkinValueControl::CellInStrip(int n, int width, int height) const {
  if (!strip || n < 0) return false;
  const std::int64_t srcX = std::int64_t{kPickerCell} * (n % 4);
  const std::int64_t srcY = std::int64_t{kPickerCell} * (n / 4);
  return srcX + width <= strip->width && srcY + height <= strip->height;
}

void SkinValueControl::Draw(plat::HDC dc) {
  if (flags & ValueDataOnly) return;
  const SkinBitmap* background = context->background;
  if (!visible) {
    if (background) TileBitmap(*background, dc, eraseRect.left, eraseRect.top, eraseRect.right, eraseRect.bottom);
    return;
  }
  if (!strip) {
    // Without its pictures the control still shows its value, as a number.
    if (background) TileBitmap(*background, dc, frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
    char number[16];
    std::snprintf(number, sizeof number, "%.2d", value);
    DrawTextAt(dc, LabelX(), LabelY(), number);
    return;
  }
  if (mode == ValueMode::Picker) {
    DrawCell(dc);
  } else {
    DrawStripFrame(dc);
  }
}

void SkinValueControl::DrawCell(plat::HDC dc) {
  const plat::HDC back = context->backDC;
  if (CellInStrip(value, frameRect.right - frameRect.left, frameRect.bottom - frameRect.top)) {
    const int srcX = kPickerCell * (value % 4);
    const int srcY = kPickerCell * (value / 4);
    if (flags & ValueTransposed) {
      CopyCellTransposed(*strip, back, frameRect.left, frameRect.top, frameRect.right, frameRect.bottom, srcX, srcY);
    } else {
      CopyCell(*strip, back, frameRect.left, frameRect.top, frameRect.right, frameRect.bottom, srcX, srcY);
    }
  } else if (context->background) {
    // A cell the strip does not hold shows as an empty place, never as what
    // was there before.
    TileBitmap(*context->background, back, frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
  }
  CopyRect(dc, back, frameRect);
}

void SkinValueControl::DrawStripFrame(plat::HDC dc) {
  const std::int64_t frameWidth = std::int64_t{strip->height} * ((flags & ValueDoubleWidth) ? 2 : 1);
  const std::int64_t start = std::int64_t{value} * frameWidth;
  const std::int64_t end = start + frameWidth;
  // A frame the strip does not hold is not drawn at all, label included.
  if (start < 0 || end > strip->width) return;

  const plat::HDC back = context->backDC;
  const int first = static_cast<int>(start);
  const int last = static_cast<int>(end);
  if (flags & ValueTransposed) {
    CopyFrameTransposed(*strip, back, first, frameRect.left, last, frameRect.top);
  } else if (flags & ValueMasked) {
    if (context->background) {
      TileBitmap(*context->background, back, frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
    }
    CopyFrameMasked(*strip, back, first, frameRect.left, last, frameRect.top);
  } else {
    CopyFrame(*strip, back, first, frameRect.left, last, frameRect.top);
  }
  CopyRect(dc, back, frameRect);
  DrawTextAt(dc, LabelX(), LabelY(), label);
}

bool SkinValueControl::Pick(plat::HWND window) {
  // A paint of the window while the popup is open takes over currentDC and
  // clears it when done; the picked cell is drawn into the context this
  // press came with, which its dispatch still holds.
  const plat::HDC kept = context->currentDC;
  const plat::DWORD position = RunPicker(this, window);
  context->currentDC = kept;
  if (position == 0) return false;
  value = PickedCell(position, maxValue);
  Wrap();
  DrawNow();
  Notify(window, notifyId);
  return true;
}

bool SkinValueControl::HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM, plat::LPARAM lParam) {
  if (flags & ValueDataOnly) return false;
  const plat::UINT id = message & 0xFFFF;
  // A held press falls back to the resting look when it leaves the box or
  // another window takes the mouse (lparam is then no position).
  const bool held = mode == ValueMode::Toggle && value % 2 != 0;
  if (id == plat::WM_CAPTURECHANGED) {
    if (held) {
      --value;
      DrawNow();
    }
    return false;
  }
  if (!HitTest(frameRect.left, frameRect.top, frameRect.right, frameRect.bottom, lParam)) {
    if (id == plat::WM_MOUSEMOVE) ShowStatus(StatusPart::None);
    if (held) {
      --value;
      DrawNow();
      ReleaseMouse(window);
    }
    return false;
  }

  const bool picker = mode == ValueMode::Picker;
  switch (id) {
    case plat::WM_MOUSEMOVE:
      ShowStatus(StatusPart::BeforeAt);
      return false;
    case plat::WM_LBUTTONDOWN:
    case plat::WM_RBUTTONDOWN: {
      if (picker) {
        if (id == plat::WM_LBUTTONDOWN) return Pick(window);
        // The picker's second notification, for its right button.
        if (notifyId != 0) Notify(window, static_cast<int>(static_cast<unsigned>(notifyId) + 1u));
        return false;
      }
      Step(id == plat::WM_LBUTTONDOWN ? 1 : -1);
      DrawNow();
      if (mode == ValueMode::Counter) {
        Notify(window, notifyId);
      } else if (value % 2 != 0) {
        // Held until the release, which reaches the box wherever it happens.
        plat::SetCapture(window);
      }
      return true;
    }
    case plat::WM_LBUTTONUP:
    case plat::WM_RBUTTONUP:
      // Only a press held in toggle mode completes on its release.
      if (mode != ValueMode::Toggle || value % 2 == 0) return false;
      Step(id == plat::WM_LBUTTONUP ? 1 : -1);
      DrawNow();
      Notify(window, notifyId);
      ReleaseMouse(window);
      return true;
    default:
      return false;
  }
}

}  // namespace skin
