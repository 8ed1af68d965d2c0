/*
 * Defines the skin's shared fonts, cursor and status colour, initially unset.
 */
#include "skin/skin_objects.h"

namespace skin {

plat::HFONT NormalFont = nullptr;
plat::HFONT UnderlineFont = nullptr;
plat::HCURSOR HandCursor = nullptr;
plat::Colour StatusTextColour = 0;

}  // namespace skin
