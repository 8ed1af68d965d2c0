// Naming what holds a file that could be neither replaced nor removed.
#pragma once

#include <string>

namespace app {

// "<path> is in use by <program>." with the programs the Restart Manager
// names (joined by ", "), or "another program" when it names none.
std::string InUseText(const char* path);

}  // namespace app
