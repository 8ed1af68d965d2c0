#include "platform/testing/held_file.h"

#include <windows.h>

#include "platform/win32/testing/process.h"

namespace plat::testing {

namespace {

bool TemporaryName(char (&path)[MAX_PATH], std::string* error) {
  char folder[MAX_PATH];
  if (!::GetTempPathA(sizeof folder, folder) || !::GetTempFileNameA(folder, "hld", 0, path)) {
    if (error) *error = "no temporary file for the helper";
    return false;
  }
  ::DeleteFileA(path);
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Starts the helper and waits until it says that it holds the file by
// creating the ready file; its process, or null (the helper ended).
HANDLE StartHolder(const std::string& commandLine, const std::string& ready, const char* windowsPath,
                   std::string* error) {
  HANDLE process = StartProcess(commandLine, error);
  if (!process) return nullptr;
  for (int waited = 0; waited < 300; ++waited) {
    if (::GetFileAttributesA(ready.c_str()) != INVALID_FILE_ATTRIBUTES) {
      ::DeleteFileA(ready.c_str());
      return process;
    }
    if (::WaitForSingleObject(process, 100) == WAIT_OBJECT_0) break;
  }
  if (error) {
    *error = "the helper did not hold ";
    *error += windowsPath;
  }
  ::TerminateProcess(process, 0);
  ::WaitForSingleObject(process, INFINITE);
  ::CloseHandle(process);
  return nullptr;
}

}  // namespace

bool HeldFile::Hold(const char* windowsPath, const char* helperProgram, std::string* error) {
  Release();
  char ready[MAX_PATH];
  if (!TemporaryName(ready, error)) return false;
  holder_ = StartHolder(Quoted(HostToWindows(helperProgram)) + " " + Quoted(windowsPath) + " " + Quoted(ready),
                        ready, windowsPath, error);
  return holder_ != nullptr;
}

bool HeldFile::HoldLoaded(const char* windowsPath, const char* pluginHost, std::string* error) {
  Release();
  char release[MAX_PATH];
  if (!TemporaryName(release, error)) return false;
  holder_ = StartHolder(Quoted(HostToWindows(pluginHost)) + " " + Quoted(windowsPath) + " " + Quoted(release),
                        std::string(release) + ".ready", windowsPath, error);
  return holder_ != nullptr;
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
