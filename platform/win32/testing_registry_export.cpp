#include "platform/testing_registry_export.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace plat::testing {
namespace {

bool Run(std::string commandLine, std::string* error) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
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

bool ExportRegKey(const char* keyName, std::string* bytes, std::string* error) {
  char folder[MAX_PATH];
  char file[MAX_PATH];
  if (!::GetTempPathA(sizeof folder, folder) || !::GetTempFileNameA(folder, "exp", 0, file)) {
    if (error) *error = "no temporary file for the export";
    return false;
  }
  const bool exported = Run(std::string("reg.exe export \"") + keyName + "\" \"" + file + "\" /y", error);
  if (exported) {
    std::ifstream in(file, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ::DeleteFileA(file);
  return exported;
}

}  // namespace plat::testing
