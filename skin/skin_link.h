// A line of underlined text that behaves like a web link: blue until it has
// been clicked, purple afterwards, a hand cursor and a hint in the status
// line while the pointer is over it, and a NotifyMessage as soon as the left
// button goes down on it. Its clickable area is the extent of its text as
// last drawn.
#pragma once

#include "platform/gdi_types.h"
#include "skin/skin_control.h"

namespace skin {

inline constexpr int kLinkLabelSize = 60;

inline constexpr plat::Colour kLinkColour = 0xFF0000;         // blue
inline constexpr plat::Colour kVisitedLinkColour = 0x800080;  // purple

class SkinLink : public SkinControl {
 public:
  // The text starts at position. The label keeps at most 59 characters.
  SkinLink(SkinContext* context, plat::Point position, const char* label, int notifyId,
           const char* statusText);
  ~SkinLink() override;

  // Consumes mouse moves over the link (hand cursor, hint) and left presses
  // on it (visited, notification); everything else passes on.
  bool HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
  // Draws the label over whatever dc shows, in the underlined font and the
  // link's colour, and measures it: rect then covers the text. Draws whether
  // or not the link is visible (painting leaves hidden links out).
  void Draw(plat::HDC dc) override;

  // Set once the left button has gone down on the link; never reset.
  bool visited;
  // Left and top: where the text starts. Right and bottom: the text's extent
  // as last drawn (equal to left and top until the first Draw).
  plat::Rect rect;
  char label[kLinkLabelSize];
};

}  // namespace skin
