// Test support, in both backends: the registry as the Windows registry
// editor exports it, for byte-for-byte comparison with a committed file.
#pragma once

#include <string>

namespace plat::testing {

// Exports a key and everything below it ("HKEY_CURRENT_USER\Software\X") as a
// version 5.00 .reg file (UTF-16LE with a byte-order mark). Portable: from
// the in-memory registry; win32: `reg export KEY FILE /y`.
bool ExportRegKey(const char* keyName, std::string* bytes, std::string* error);

}  // namespace plat::testing
