#include "platform/testing/held_file.h"

#include "platform/file_writing.h"
#include "platform/handle.h"
#include "platform/portable/pending_renames.h"

namespace plat::testing {
bool HeldFile::Hold(const char* windowsPath, const char* /*helperProgram*/, std::string* error) {
  Release();
  HANDLE file = CreateFileA(windowsPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error) *error = "cannot open " + std::string(windowsPath);
    return false;
  }
  holder_ = file;
  return true;
}

bool HeldFile::HoldLoaded(const char* windowsPath, const char* /*pluginHost*/, std::string* error) {
  Release();
  // A loaded image shares reading and deletion (renaming) with others.
  HANDLE file = CreateFileA(windowsPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE || !portable::MapAsImage(file)) {
    if (error) *error = "cannot load " + std::string(windowsPath);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return false;
  }
  holder_ = file;
  return true;
}

void HeldFile::Release() {
  if (!holder_) return;
  CloseHandle(static_cast<HANDLE>(holder_));
  holder_ = nullptr;
}

}  // namespace plat::testing

