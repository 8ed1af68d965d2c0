// Test support, in both backends: put a machine in place (registry contents,
// folders, files) through whatever the backend offers. Only tests and test
// tools call these.
#pragma once

#include <cstddef>
#include <string>

namespace plat::testing {

// True in the in-process backend, false when the real Windows API answers.
bool IsPortableBackend();

// Imports a .reg file given by its host path (as the build knows it).
// Portable: loaded into the in-memory registry; win32: `reg import FILE /reg:64`.
bool ImportRegFile(const char* hostPath, std::string* error);

// Creates a Windows folder and its parents.
bool CreateFolder(const char* windowsPath);

// Creates or replaces a file with the given bytes.
bool WriteWholeFile(const char* windowsPath, const void* bytes, std::size_t size);

}  // namespace plat::testing
