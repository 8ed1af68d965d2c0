#include "platform/user_folders.h"

#include <windows.h>

#include <cstring>

#include "platform/app_shell.h"
#include "platform/trace_record.h"

namespace plat {
namespace {

int Csidl(UserFolder folder) {
  switch (folder) {
    case UserFolder::RoamingAppData: return 0x001A;
    case UserFolder::LocalAppData: return 0x001C;
    case UserFolder::Documents: return 0x0005;
    case UserFolder::Profile: return 0x0028;
  }
  return -1;
}

}  // namespace

bool GetUserFolder(UserFolder folder, char* path, std::size_t capacity) {
  PLAT_TRACE("GetUserFolder", .Number(static_cast<int>(folder)));
  if (capacity == 0) return false;
  path[0] = '\0';
  char found[MAX_PATH] = {};
  if (plat::SHGetFolderPathA(nullptr, Csidl(folder), nullptr, 0, found) != ERROR_SUCCESS) return false;
  const std::size_t length = std::strlen(found);
  if (length == 0 || length >= capacity) return false;
  std::memcpy(path, found, length + 1);
  return true;
}

}  // namespace plat
