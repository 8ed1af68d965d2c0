#include "platform/win32/testing/process.h"

#include <windows.h>

namespace plat::testing {

std::string HostToWindows(const char* hostPath) {
  std::string path;
  if (hostPath[0] == '/') path = "Z:";
  path += hostPath;
  for (char& ch : path) {
    if (ch == '/') ch = '\\';
  }
  return path;
}

void* StartProcess(std::string commandLine, std::string* error) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    if (error) *error = "cannot start: " + commandLine;
    return nullptr;
  }
  ::CloseHandle(process.hThread);
  return process.hProcess;
}

bool RunAndWait(std::string commandLine, std::string* error) {
  HANDLE process = StartProcess(commandLine, error);
  if (!process) return false;
  ::WaitForSingleObject(process, INFINITE);
  DWORD exitCode = 1;
  ::GetExitCodeProcess(process, &exitCode);
  ::CloseHandle(process);
  if (exitCode != 0 && error) *error = "failed with status " + std::to_string(exitCode) + ": " + commandLine;
  return exitCode == 0;
}

}  // namespace plat::testing
