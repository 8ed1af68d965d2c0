// Test support, in both backends: a file kept open without sharing, as
// another program may keep it, so that replacing or deleting it fails.
#pragma once

#include <string>

namespace plat::testing {

class HeldFile {
 public:
  HeldFile() = default;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() { Release(); }

  // Opens the existing file for reading with no sharing at all. Win32: in a
  // helper process, `helperProgram` (a host path), started as
  // `helper FILE READY-FILE`: it opens FILE, then creates READY-FILE and
  // waits to be ended. Portable: a handle of this process (the helper isn't
  // used).
  bool Hold(const char* windowsPath, const char* helperProgram, std::string* error);

  // Keeps the file (a DLL) loaded, as an image editor keeps a plug-in: it
  // can then be renamed, but neither written, replaced nor deleted. Win32: in
  // the plugin-host tool (`pluginHost`, a host path), run as
  // `plugin-host FILE RELEASE-FILE`. Portable: a handle of this process
  // marked as a mapped image (the tool isn't used).
  bool HoldLoaded(const char* windowsPath, const char* pluginHost, std::string* error);

  // Lets the file go (ends the helper).
  void Release();

 private:
  void* holder_ = nullptr;
};

}  // namespace plat::testing
