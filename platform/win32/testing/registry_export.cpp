#include "platform/testing/registry_export.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "platform/win32/testing/process.h"

namespace plat::testing {

bool ExportRegKey(const char* keyName, std::string* bytes, std::string* error) {
  char folder[MAX_PATH];
  char file[MAX_PATH];
  if (!::GetTempPathA(sizeof folder, folder) || !::GetTempFileNameA(folder, "exp", 0, file)) {
    if (error) *error = "no temporary file for the export";
    return false;
  }
  const bool exported = RunAndWait(std::string("reg.exe export \"") + keyName + "\" \"" + file + "\" /y /reg:64", error);
  if (exported) {
    std::ifstream in(file, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ::DeleteFileA(file);
  return exported;
}

}  // namespace plat::testing
