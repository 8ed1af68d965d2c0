// One binary value written under both roots.
#pragma once

#include "platform/types.h"

namespace install {

// What became of the value under each root: 0, or the status of the call
// that failed (creating or opening the key, or setting the value).
struct RegistryWriteResult {
  plat::Status currentUser;
  plat::Status localMachine;
};

// Opens or creates the key under HKEY_CURRENT_USER, sets the value as
// REG_BINARY and closes the key; then the same under HKEY_LOCAL_MACHINE. A
// failure under one root doesn't keep the other from being written.
RegistryWriteResult WriteRegistryValue(const char* valueName, const char* keyPath, const plat::BYTE* bytes,
                                       plat::DWORD count);

}  // namespace install
