#include "skin/picker_popup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/gdi.h"
#include "platform/scoped_gdi.h"
#include "platform/user.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"
#include "skin/skin_value_control.h"

namespace skin {

SkinValueControl* pickerControl = nullptr;
SkinContext* pickerContext = nullptr;
int pickerWidth = kPickerWidth;
int pickerHeight = 0;
plat::DWORD pickerResult = 0;

namespace {

// The popup's position travels to it packed in 16-bit halves.
constexpr int kMaxCoordinate = 0x7FFF;

// The cell square's and the number's offsets within a grid place.
constexpr int kCellLeft = 18;
constexpr int kCellTop = 10;
constexpr int kNumberLeft = 4;
constexpr int kNumberTop = 12;
// The hit bands start left of and above the squares.
constexpr int kBandLeft = 9;
constexpr int kBandTop = 5;

// A signed 16-bit half of a packed position. Halves are read signed so that
// a screen left of or above the primary one (negative coordinates) places
// the popup where it belongs rather than some 65000 pixels away.
int SignedHalf(plat::LPARAM packed, int shift) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((static_cast<std::uint64_t>(packed) >> shift) & 0xFFFF));
}

// The background over `area` and the cells down to its bottom, drawn whole.
void DrawPopup(plat::HWND popup, const plat::Rect& area) {
  const plat::WindowDC popupDC(popup);
  const plat::HDC dc = popupDC.Get();
  const plat::ObjectSelection font(dc, NormalFont);
  plat::SetBkMode(dc, plat::TRANSPARENT);
  if (pickerContext && pickerContext->background) {
    TileBitmap(*pickerContext->background, dc, area.left, area.top, area.right, area.bottom);
  }
  const SkinValueControl* control = pickerControl;
  if (control) {
    const bool transposed = (control->flags & ValueTransposed) != 0;
    // The loop ends at the paint area's bottom long before n could overflow.
    for (int n = 0; n <= control->maxValue; ++n) {
      const int column = n % 4;
      const int row = n / 4;
      const int x = kPickerColumnPitch * column;
      const int y = kPickerRowPitch * row;
      // Rows below the area to repaint have nothing to show.
      if (y + kCellTop >= area.bottom) break;
      // A cell outside the strip is left as background; its number still shows.
      if (control->CellInStrip(n, kPickerCell, kPickerCell)) {
        const int srcX = kPickerCell * column;
        const int srcY = kPickerCell * row;
        const int left = x + kCellLeft;
        const int top = y + kCellTop;
        if (transposed) {
          CopyCellTransposed(*control->strip, dc, left, top, left + kPickerCell, top + kPickerCell, srcX, srcY);
        } else {
          CopyCell(*control->strip, dc, left, top, left + kPickerCell, top + kPickerCell, srcX, srcY);
        }
      }
      char number[16];
      std::snprintf(number, sizeof number, "%.2d", n + 1);
      plat::TextOutA(dc, x + kNumberLeft, y + kNumberTop, number, 2);
    }
  }
}

void PaintPopup(plat::HWND popup) {
  plat::PAINTSTRUCT paint{};
  // As in the surface's paint cycle: BeginPaint validates the area and names
  // it, and the cells are drawn whole through a context of the whole popup.
  plat::BeginPaint(popup, &paint);
  DrawPopup(popup, paint.rcPaint);
  plat::EndPaint(popup, &paint);
}

void Cancel(plat::HWND popup) { plat::SendMessageA(popup, plat::WM_COMMAND, plat::IDCANCEL, 0); }

}  // namespace

void BuildPickerTemplate(PickerTemplate* dialogTemplate) {
  std::fill(std::begin(dialogTemplate->words), std::end(dialogTemplate->words), 0u);
  dialogTemplate->words[0] = kPickerStyle;
}

int PickerHeight(int maxValue) {
  const std::int64_t height = std::int64_t{kPickerRowPitch} * (maxValue / 4) + 50;
  return static_cast<int>(std::clamp<std::int64_t>(height, 0, kMaxCoordinate));
}

plat::DWORD RunPicker(SkinValueControl* control, plat::HWND window) {
  if (pickerControl) return 0;
  pickerControl = control;
  pickerContext = control->context;

  PickerTemplate dialogTemplate;
  BuildPickerTemplate(&dialogTemplate);

  plat::Rect client{};
  plat::GetClientRect(window, &client);
  plat::Point origin{client.left, client.top};
  plat::ClientToScreen(window, &origin);

  pickerWidth = kPickerWidth;
  pickerHeight = PickerHeight(control->maxValue);

  // The popup's bottom-right corner: one pixel up and left of the frame, so
  // that the popup stands above and left of it; with too little room above,
  // its top edge lies on the frame's bottom edge.
  const plat::Rect& frame = control->frameRect;
  const std::int64_t px = std::int64_t{frame.left} + origin.x - 1;
  std::int64_t py = std::int64_t{frame.top} + origin.y - 1;
  if (frame.top < pickerHeight) py = std::int64_t{origin.y} + frame.bottom + pickerHeight;
  const plat::LPARAM corner = plat::MakeLParam(static_cast<int>(px & 0xFFFF), static_cast<int>(py & 0xFFFF));

  // Reset here as well as when the popup starts: a popup that cannot be made
  // must not hand back the previous popup's choice.
  pickerResult = 0;
  plat::DialogBoxIndirectParamA(pickerContext->instance, dialogTemplate.words, window, PickerPopup, corner);

  pickerControl = nullptr;
  pickerContext = nullptr;
  return pickerResult;
}

int PickedCell(plat::DWORD position, int maxValue) {
  const int x = static_cast<int>(position & 0xFFFF);
  const int y = static_cast<int>(position >> 16 & 0xFFFF);
  const int column = std::max((x - kBandLeft) / kPickerColumnPitch, 0);
  const int row = std::max((y - kBandTop) / kPickerRowPitch, 0);
  return std::min(column + 4 * row, maxValue);
}

plat::INT_PTR PickerPopup(plat::HWND popup, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  switch (message & 0xFFFF) {
    case plat::WM_INITDIALOG: {
      const int px = SignedHalf(lParam, 0);
      const int py = SignedHalf(lParam, 16);
      plat::SetWindowPos(popup, nullptr, plat::Placement{px - pickerWidth, py - pickerHeight, pickerWidth, pickerHeight}, 0);
      pickerResult = 0;
      return 0;
    }
    case plat::WM_PAINT:
      PaintPopup(popup);
      return 0;
    case plat::WM_COMMAND:
      if ((wParam & 0xFFFF) != static_cast<plat::WPARAM>(plat::IDCANCEL)) return 0;
      plat::EndDialog(popup, static_cast<plat::INT_PTR>(wParam));
      return 1;
    case plat::WM_LBUTTONUP:
      pickerResult = static_cast<plat::DWORD>(lParam);
      Cancel(popup);
      return 0;
    case plat::WM_RBUTTONDOWN:
      Cancel(popup);
      return 0;
    default:
      return 0;
  }
}

}  // namespace skin
