// Conversions between the seam's opaque types and Windows' own.
#pragma once

#include <windows.h>

#include "platform/types.h"

namespace plat::win32 {

inline ::HKEY ToWin(plat::HKEY key) { return reinterpret_cast<::HKEY>(key); }
inline plat::HKEY FromWin(::HKEY key) { return reinterpret_cast<plat::HKEY>(key); }

}  // namespace plat::win32
