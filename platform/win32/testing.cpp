#include "platform/testing.h"

#include <windows.h>

#include <string>

namespace plat::testing {
namespace {

// Wine shows the host's root as drive Z:, so a host path /a/b is Z:\a\b.
std::string HostToWindows(const char* hostPath) {
  std::string path = hostPath;
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& ch : path) {
    if (ch == '/') ch = '\\';
  }
  return path;
}

bool RunAndWait(std::string commandLine, std::string* error) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    if (error) *error = "cannot start: " + commandLine;
    return false;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 1;
  ::GetExitCodeProcess(process.hProcess, &exitCode);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  if (exitCode != 0 && error) *error = "failed with status " + std::to_string(exitCode) + ": " + commandLine;
  return exitCode == 0;
}

}  // namespace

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
