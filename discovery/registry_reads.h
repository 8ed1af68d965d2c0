// The three registry reads of discovery. Each opens the key by its path
// below the root with KEY_READ for every single call and closes it before
// returning; no key stays open between calls. A status is 0 for success,
// otherwise the system's error code.
//
// `viewAccess` is added to KEY_READ: 0 for the program's own registry view,
// or KEY_WOW64_32KEY / KEY_WOW64_64KEY for a per-view key in the other.
//
// Buffers: names and data get kRegistryTextCapacity bytes from the registry
// and must be at least one byte larger (the 400-byte path buffers are).
#pragma once

#include "platform/types.h"

namespace discovery {

// Reads a string value ("" names the key's default value) into `data`. A
// value of another type than REG_SZ, or a failed query, leaves `data` empty;
// when the key can't be opened `data` is left as it was.
plat::Status ReadStringValue(plat::HKEY root, const char* keyPath, const char* valueName, char* data,
                             plat::DWORD viewAccess = 0);

// The key's value at the position that a process-wide counter keeps: each
// call moves it on by one, and the first failure (the end, a name or data
// that doesn't fit, a key that can't be opened) sets it back to 0, so that
// the next call, on whatever key, starts with that key's first value. Data
// of another type than REG_SZ arrives empty. Not reentrant.
plat::Status EnumStringValue(plat::HKEY root, const char* keyPath, char* name, char* data,
                             plat::DWORD viewAccess = 0);

// The name of the key's subkey at `index`.
plat::Status EnumSubkeyName(plat::HKEY root, const char* keyPath, plat::DWORD index, char* name,
                            plat::DWORD viewAccess = 0);

}  // namespace discovery
