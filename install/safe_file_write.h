// Writing a file so that a failure never leaves it half-written: the bytes
// go to a new temporary file in the same folder, every write and the flush
// are checked, and only then does the temporary file replace the target.
// The temporary file is renamed or deleted through the handle that made it,
// never by its name, which someone who can write the folder could change.
#pragma once

#include <string>

#include "platform/types.h"

namespace install {

struct SafeWriteResult {
  bool written = false;
  // The old file was in use (an editor has it loaded): it was set aside
  // under this path, and the next restart deletes it.
  std::string oldFileSetAside;
  // After a failure the old file is back under its own name, except when
  // even that failed: then it is here, and the outcome says so (should its
  // removal at restart have been arranged already, it is removed then).
  std::string oldFileLeftAt;
  plat::Status putBackError = 0;
  // Another program holds the file so that it can be neither replaced nor
  // renamed (open without delete sharing).
  bool heldByAnotherProgram = false;
  const char* failedStep = nullptr;  // a short phrase, when not written
  plat::Status error = 0;            // GetLastError of the failed step
  // After a failure the temporary file is removed (through its handle); when
  // even that fails its path is kept here.
  std::string temporaryLeft;
  plat::Status removeError = 0;
};

// Writes `size` bytes as the file `targetPath` in `folder` (which ends with a
// backslash and holds the target). On success the target holds exactly the
// new bytes; on failure it keeps its old bytes (or stays missing). A target
// in use that can still be renamed is set aside (install/set_aside.h) to
// make way for the new file.
SafeWriteResult WriteFileSafely(const char* folder, const char* targetPath, const plat::BYTE* bytes,
                                plat::DWORD size);

}  // namespace install
