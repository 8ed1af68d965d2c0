// Where a handle the installer opened really lies. Running elevated, the
// installer writes and deletes in folders a standard user may be able to
// change: a junction or symbolic link planted on the way would carry a path
// somewhere else. A handle's final path (every link followed) is compared
// with the path asked for, so such a detour is seen before anything is
// written or deleted through the handle.
#pragma once

#include "platform/handle.h"

namespace app {

// Whether the handle's final path is `path` (its long form; a trailing
// backslash and the case of ASCII letters don't count). False when either
// can't be had.
bool LiesWhereNamed(plat::HANDLE handle, const char* path);

}  // namespace app
