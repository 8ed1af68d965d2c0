/*
 * Implements the link control. Draw paints the label and stores its measured extent in rect, and
 * HandleMouse hit-tests against that rect, so the link responds only where its text was last
 * drawn.
 */
#include "skin/skin_link.h"

#include <cstring>

#include "platform/gdi.h"
#include "platform/scoped_gdi.h"
#include "platform/user.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"

namespace skin {

SkinLink::SkinLink(SkinContext* context, plat::Point position, const char* label, int notifyId,
                   const char* statusText)
    : SkinControl(context, statusText), visited(false), rect{position.x, position.y, position.x, position.y},
      label{} {
  // label{} zeroes the buffer and strncpy copies at most 59 characters, so a longer label is cut
  // but still ends in a zero byte.
  if (label) std::strncpy(this->label, label, sizeof this->label - 1);
  this->notifyId = notifyId;
}

SkinLink::~SkinLink() = default;

void SkinLink::Draw(plat::HDC dc) {
  const plat::ObjectSelection underline(dc, UnderlineFont);
  plat::SetTextColor(dc, visited ? kVisitedLinkColour : kLinkColour);
  DrawTextAt(dc, rect.left, rect.top, label);
  // Resetting the colour to 0 keeps later text on this context from taking the link's colour.
  plat::SetTextColor(dc, 0);
  plat::Size extent{};
  // If measuring fails, rect keeps the extent from the previous Draw.
  if (plat::GetTextExtentPoint32A(dc, label, static_cast<int>(std::strlen(label)), &extent)) {
    rect.right = rect.left + extent.cx;
    rect.bottom = rect.top + extent.cy;
  }
}

bool SkinLink::HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM, plat::LPARAM lParam) {
  const bool inside = HitTest(rect.left, rect.top, rect.right, rect.bottom, lParam);
  switch (message & 0xFFFF) {
    case plat::WM_MOUSEMOVE:
      if (!inside) {
        // Moving off the link clears the hint and returns false, so the other controls also see
        // the move.
        ShowStatus(StatusPart::None);
        return false;
      }
      ShowStatus(StatusPart::BeforeAt);
      plat::SetCursor(HandCursor);
      return true;
    case plat::WM_LBUTTONDOWN:
      if (!inside) return false;
      // The new colour shows at the next paint: the click draws nothing.
      visited = true;
      Notify(window, notifyId);
      return true;
    default:
      return false;
  }
}

}  // namespace skin
