// The folder the payload is installed into.
#pragma once

#include <cstddef>

namespace install {

inline constexpr std::size_t kInstallPathSize = 400;

// The target folder, ending with a backslash. The installer window's
// controller fills it before the payload is enumerated; the installation
// only reads it.
extern char InstallPath[kInstallPathSize];

}  // namespace install
