#include "platform/testing/held_file.h"

#include <windows.h>

#include "platform/win32/testing/process.h"

namespace plat::testing {

bool HeldFile::Hold(const char* windowsPath, const char* helperProgram, std::string* error) {
  Release();
  char folder[MAX_PATH];
  char ready[MAX_PATH];
  if (!::GetTempPathA(sizeof folder, folder) || !::GetTempFileNameA(folder, "hld", 0, ready)) {
    if (error) *error = "no temporary file for the helper";
    return false;
  }
  ::DeleteFileA(ready);
  std::string commandLine = "\"";
  commandLine += HostToWindows(helperProgram);
  commandLine += "\" \"";
  commandLine += windowsPath;
  commandLine += "\" \"";
  commandLine += ready;
  commandLine += "\"";
  HANDLE process = StartProcess(commandLine, error);
  if (!process) return false;
  holder_ = process;
  // The helper says that it holds the file by creating the ready file.
  for (int waited = 0; waited < 300; ++waited) {
    if (::GetFileAttributesA(ready) != INVALID_FILE_ATTRIBUTES) {
      ::DeleteFileA(ready);
      return true;
    }
    if (::WaitForSingleObject(process, 100) == WAIT_OBJECT_0) break;
  }
  if (error) {
    *error = "the helper did not hold ";
    *error += windowsPath;
  }
  Release();
  return false;
}

void HeldFile::Release() {
  if (!holder_) return;
  auto process = static_cast<HANDLE>(holder_);
  ::TerminateProcess(process, 0);
  ::WaitForSingleObject(process, INFINITE);
  ::CloseHandle(process);
  holder_ = nullptr;
}

}  // namespace plat::testing
