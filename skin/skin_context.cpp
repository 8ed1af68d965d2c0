#include "skin/skin_context.h"

namespace skin {

SkinContext TheSkinContext = {};

}  // namespace skin
