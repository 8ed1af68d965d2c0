// Naming what holds a file that could be neither replaced nor removed.
#pragma once

#include <string>

#include "platform/gdi_types.h"

namespace app {

// "<path> is in use by <program>." with the programs the Restart Manager
// names (joined by ", "), or "another program" when it names none.
std::string InUseText(const char* path);

// The box that names them and asks the user to close them:
// "<path> is in use by <program>. Close it and choose Retry." with Retry and
// Cancel. True for Retry.
bool UserRetriesHeldFile(plat::HWND owner, const char* path);

}  // namespace app
