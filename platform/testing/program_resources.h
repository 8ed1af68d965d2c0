// Test support (Windows only): resources of another program's file, read
// without running it.
#pragma once

#include <string>

namespace plat::testing {

// The application manifest embedded in the program (a Windows path), as
// its bytes; false when it has none or the file can't be read.
bool ReadEmbeddedManifest(const std::string& program, std::string* manifest);

}  // namespace plat::testing
