#include "platform/testing/machine_setup.h"

#include <windows.h>

#include <string>

#include "platform/win32/testing/process.h"

namespace plat::testing {

bool IsPortableBackend() { return false; }

bool ImportRegFile(const char* hostPath, std::string* error) {
  return RunAndWait("reg.exe import \"" + HostToWindows(hostPath) + "\" /reg:64", error);
}

bool CreateFolder(const char* windowsPath) {
  std::string path = windowsPath;
  for (std::size_t i = 3; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      const std::string prefix = path.substr(0, i);
      if (!::CreateDirectoryA(prefix.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        return false;
      }
    }
  }
  return true;
}

bool WriteWholeFile(const char* windowsPath, const void* bytes, std::size_t size) {
  HANDLE file = ::CreateFileA(windowsPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
  ::CloseHandle(file);
  return ok && written == size;
}

}  // namespace plat::testing
