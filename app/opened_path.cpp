#include "app/opened_path.h"

#include <cstring>
#include <string>

#include "app/uninstall_places.h"
#include "discovery/path_buffer.h"
#include "platform/file_handles.h"

namespace app {
namespace {

// "\\?\C:\x" is "C:\x" and "\\?\UNC\server\share" is "\\server\share".
std::string WithoutPrefix(const char* path) {
  if (std::strncmp(path, "\\\\?\\UNC\\", 8) == 0) return std::string("\\\\") + (path + 8);
  if (std::strncmp(path, "\\\\?\\", 4) == 0) return path + 4;
  return path;
}

std::string WithoutTrailingBackslash(std::string path) {
  // A drive's root keeps its backslash ("C:\").
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace

bool LiesWhereNamed(plat::HANDLE handle, const char* path) {
  char final[discovery::kPathBufferSize + 16];
  const plat::DWORD finalLength = plat::GetFinalPathNameByHandleA(handle, final, sizeof final, 0);
  if (finalLength == 0 || finalLength >= sizeof final) return false;
  // The text may hold 8.3 short names (registry values often do); the final
  // path never does.
  char expected[discovery::kPathBufferSize + 16];
  const plat::DWORD longLength = plat::GetLongPathNameA(path, expected, sizeof expected);
  const std::string asked = longLength > 0 && longLength < sizeof expected ? expected : path;
  return SamePath(WithoutTrailingBackslash(WithoutPrefix(final)).c_str(),
                  WithoutTrailingBackslash(WithoutPrefix(asked.c_str())).c_str());
}

}  // namespace app
