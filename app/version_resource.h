// The product version of the program's version resource, as "1.0.0.0".
#pragma once

#include <cstddef>

#include "platform/module.h"

namespace app {

inline constexpr std::size_t kVersionTextSize = 24;

// False, with "0.0.0.0", when the program carries no version resource.
bool ProductVersionText(plat::HMODULE program, char (&text)[kVersionTextSize], unsigned* major, unsigned* minor);

}  // namespace app
