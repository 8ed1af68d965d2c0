// The installer's optional components, by the name that their payload
// resources carry: the window offers one box each, /SKIP= names them.
#pragma once

#include <cstddef>

namespace app {

inline constexpr const char* kComponentNames[] = {"Stonecarve"};
inline constexpr std::size_t kComponentCount = sizeof kComponentNames / sizeof kComponentNames[0];

}  // namespace app
