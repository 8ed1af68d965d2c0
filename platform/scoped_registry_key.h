// An open registry key, closed when its owner goes.
#pragma once

#include "platform/owned_handle.h"
#include "platform/registry.h"

namespace plat {

struct RegistryKeyTraits {
  using Handle = HKEY;
  static HKEY Empty() { return nullptr; }
  static bool IsLive(HKEY key) { return key != nullptr; }
  static bool Close(HKEY key) { return RegCloseKey(key) == ERROR_SUCCESS; }
};

// Both backends leave the key null when opening or creating fails, so
//   ScopedRegistryKey key;
//   if (RegOpenKeyExA(root, path, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS) return ...;
// closes only a key that was opened.
using ScopedRegistryKey = OwnedHandle<RegistryKeyTraits>;

}  // namespace plat
