// Test support, in both backends: the files that the next restart deletes
// (MoveFileExA with MOVEFILE_DELAY_UNTIL_REBOOT and no new name).
#pragma once

#include <string>
#include <vector>

namespace plat::testing {

// Their Windows paths, in the order they were recorded. Win32: read from the
// Session Manager's PendingFileRenameOperations value; portable: what this
// process recorded.
std::vector<std::string> PendingDeletions();

}  // namespace plat::testing
