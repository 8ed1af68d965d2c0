// Key handles of the portable registry, shared by the reading calls
// (registry.cpp) and the writing calls (registry_write.cpp).
#pragma once

#include "platform/portable/registry_tree.h"
#include "platform/types.h"

namespace plat::portable {

// The root and the path below it that a handle stands for: a predefined root
// (empty path) or a key this backend opened. ERROR_INVALID_HANDLE otherwise.
Status KeyTarget(HKEY key, RootKind* root, KeyPath* path);

// The key that root and path name in the registry view samDesired asks for
// (registry_view_model.h): keys opened by path from HKEY_LOCAL_MACHINE
// follow the view; keys below an open handle stay in the handle's view.
Status ViewedPath(HKEY root, DWORD samDesired, KeyPath* path);

// A new open key for the root and path, closed by RegCloseKey.
HKEY NewKeyHandle(RootKind root, KeyPath path);

}  // namespace plat::portable
