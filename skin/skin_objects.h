// Process-wide objects of the skin: fonts, the hand cursor and the colour
// of the status line. The surface makes the fonts and the cursor at its first
// attach; nothing frees them before the process ends.
#pragma once

#include "platform/gdi_types.h"

namespace skin {

// The window's text font, selected into every drawing context the skin hands
// out. The dialog may replace it (deleting the old one) for its finished state.
extern plat::HFONT NormalFont;
// The same face underlined, for links.
extern plat::HFONT UnderlineFont;
extern plat::HCURSOR HandCursor;
// Colour of the status line's text; the dialog sets it before making controls.
extern plat::Colour StatusTextColour;

// The one colour that masked copies leave out.
inline constexpr plat::Colour TransparentColour = 0xFFFFFF;

}  // namespace skin
