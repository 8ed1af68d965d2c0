// Saving the portable registry as the Windows registry editor exports it, so
// that tests (and people) can read what the program wrote and compare it with
// `reg export` on Windows.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat::portable {

// The key at `root`\`path` and everything below it in the "Windows Registry
// Editor Version 5.00" format: UTF-16LE with a byte-order mark, CR LF line
// ends, subkeys in enumeration order, long hex data wrapped as the registry
// editor wraps it. False when the key doesn't exist.
bool ExportRegText(HKEY root, const char* path, std::string* bytes);

// The same, written to a host file.
bool SaveRegFile(HKEY root, const char* path, const std::string& hostPath, std::string* error);

}  // namespace plat::portable
