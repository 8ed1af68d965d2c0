// One binary value written under both roots: once under the current user's
// (whose Software key both registry views share), and under the local
// machine's in each registry view the program has (registry_view.h).
#pragma once

#include "platform/registry_view.h"
#include "platform/types.h"

namespace install {

// One write: where it went and what became of it (0, or the status of the
// call that failed: creating or opening the key, or setting the value).
struct RegistryValueWrite {
  plat::HKEY root;          // HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE
  plat::RegistryView view;  // Default under HKEY_CURRENT_USER
  plat::Status status;
};

// The writes of one value, in the order they were made.
struct RegistryWriteResult {
  RegistryValueWrite writes[3];
  int count = 0;

  const RegistryValueWrite* begin() const { return writes; }
  const RegistryValueWrite* end() const { return writes + count; }
};

// Opens or creates the key under HKEY_CURRENT_USER with KEY_SET_VALUE, sets
// the value as REG_BINARY and closes the key; then the same under
// HKEY_LOCAL_MACHINE, in the program's own view first, then the other. A
// failed write doesn't keep the others from being made.
RegistryWriteResult WriteRegistryValue(const char* valueName, const char* keyPath, const plat::BYTE* bytes,
                                       plat::DWORD count);

}  // namespace install
