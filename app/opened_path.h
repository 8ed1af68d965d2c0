// Where a handle the installer opened really lies. Running elevated, the
// installer writes and deletes in folders a standard user may be able to
// change: a junction or symbolic link planted on the way would carry a path
// somewhere else. A handle's final path (every link followed) is compared
// with the path asked for, so such a detour is seen before anything is
// written or deleted through the handle.
#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/scoped_handle.h"
#include "platform/types.h"

namespace app {

// Whether the handle's final path is `path` (its long form; a trailing
// backslash and the case of ASCII letters don't count). False when either
// can't be had.
bool LiesWhereNamed(plat::HANDLE handle, const char* path);

// Every folder from the drive's root (or the share) down to a folder, held
// open without leave to delete: while the pin lasts none of them can be
// renamed, removed or swapped for a link, so paths below resolve as checked.
class FolderPin {
 public:
  // Opens the levels of `folder` top down; true when every level was
  // opened. *missing tells whether a level was simply not there.
  bool Hold(const char* folder, bool* missing);
  // The deepest level held.
  plat::HANDLE Deepest() const { return held_.empty() ? nullptr : held_.back().Get(); }
  void Release() { held_.clear(); }

 private:
  std::vector<plat::ScopedHandle> held_;
};

enum class Removal { Removed, Gone, Elsewhere, Failed };
// Removes the file (or the empty folder) at `path` through a handle: opened
// without following a link at its end, checked to lie where named, then
// marked for deletion. Elsewhere: a link on the way or at the end, nothing
// removed. Failed leaves the Windows error in *error.
Removal RemoveWhereNamed(const char* path, bool folder, plat::DWORD* error);

}  // namespace app
