// What the portable backend keeps beyond Windows' own calls, for tests: the
// moves recorded for the next restart, and handles that stand for a loaded
// program image.
#pragma once

#include <string>
#include <vector>

#include "platform/handle.h"

namespace plat::portable {

// One MoveFileExA(..., MOVEFILE_DELAY_UNTIL_REBOOT): `to` is empty for a
// deletion.
struct PendingRename {
  std::string from;
  std::string to;
};

// The moves recorded since the process started, in order (no restart comes).
std::vector<PendingRename> RecordedPendingRenames();

// Marks an open file as mapped as a loaded DLL image; false for a handle
// that is not an open file.
bool MapAsImage(HANDLE file);

}  // namespace plat::portable
