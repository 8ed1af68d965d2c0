// A file that an image editor has loaded (its plug-in, mapped as an image
// for as long as the editor runs) can be neither overwritten nor deleted,
// but it can be renamed within its folder. Such a file is set aside: renamed
// to a name that no editor loads as a plug-in, and deleted at the next
// restart. The names are "~inst0000.old" to "~inst003f.old".
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace install {

inline constexpr int kSetAsideNames = 64;

// True for the errors with which Windows refuses to overwrite or delete a
// file that is in use (a loaded image, an open handle).
bool IsInUseError(plat::Status error);

// True when `path` names a file that is not read-only (a folder or a
// read-only file in a target's place is never set aside).
bool IsPlainFile(const char* path);

struct SetAsideResult {
  bool done = false;
  std::string asidePath;              // the new name, when done
  const char* failedStep = nullptr;   // a short phrase, when not done
  bool renameRefused = false;         // not even renaming is allowed: held without delete sharing
  plat::Status putBackError = 0;      // when asidePath is set but not done: why it stays there
  plat::Status error = 0;             // GetLastError of the failed step
};

// Renames the file `path` to a free set-aside name in its own folder and has
// that deleted at the next restart. On failure the file keeps its name.
SetAsideResult SetAsideUntilRestart(const char* path);

// Gives a set-aside file its own name back (after a later step failed);
// false when it can't, and the file then keeps its set-aside name.
bool PutBack(const std::string& asidePath, const char* path, plat::Status* error);

// Deletes one file; true when it did.
using FileRemover = bool (*)(const char* path);

// Deletes by name (DeleteFileA): for a folder that is held and checked.
bool RemoveByName(const char* path);

// Deletes the set-aside files that earlier runs left in `folder` (which ends
// with a backslash) and that nothing holds any more, each through `remove`;
// their paths are added to `removed`.
void RemoveSetAsideLeftovers(const char* folder, std::vector<std::string>* removed,
                             FileRemover remove = RemoveByName);

}  // namespace install
