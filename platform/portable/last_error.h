// The portable backend's last error: what GetLastError answers after one of
// its kernel calls (files, resources, modules) fails.
#pragma once

#include "platform/types.h"

namespace plat::portable {

void SetLastError(DWORD error);

}  // namespace plat::portable
