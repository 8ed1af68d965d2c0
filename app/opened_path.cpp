#include "app/opened_path.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "app/uninstall_places.h"
#include "discovery/path_buffer.h"
#include "platform/file_handles.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"
#include "platform/text.h"

namespace app {
namespace {

// "\\?\C:\x" is "C:\x" and "\\?\UNC\server\share" is "\\server\share".
std::string WithoutPrefix(const char* path) {
  if (std::strncmp(path, "\\\\?\\UNC\\", 8) == 0) return std::string("\\\\") + (path + 8);
  if (std::strncmp(path, "\\\\?\\", 4) == 0) return path + 4;
  return path;
}

// Runs of backslashes as one (Windows reads "a\\\\b" as "a\\b"; a UNC
// path keeps its leading two), and no trailing one but a drive root's.
std::string Normalised(const std::string& path) {
  std::string result = path.substr(0, std::min<std::size_t>(path.size(), 2));
  bool afterSeparator = result == "\\\\";
  for (const char* p = path.c_str() + result.size(); *p != '\0';) {
    const char* next = plat::CharNextA(p);
    const bool separator = *p == '\\' && next - p == 1;
    if (!(separator && afterSeparator)) result.append(p, static_cast<std::size_t>(next - p));
    afterSeparator = separator;
    p = next;
  }
  if (afterSeparator && result.size() > 3) result.pop_back();
  return result;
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
  return SamePath(Normalised(WithoutPrefix(final)).c_str(), Normalised(WithoutPrefix(asked.c_str())).c_str());
}

bool FolderPin::Hold(const char* folder, bool* missing) {
  held_.clear();
  *missing = false;
  // The levels end at each backslash after the root ("C:\" or "\\server\share\").
  const std::string text = folder;
  std::size_t rootEnd = 3;
  if (text.rfind("\\\\", 0) == 0) {
    const std::size_t share = text.find('\\', 2);
    rootEnd = share == std::string::npos ? std::string::npos : text.find('\\', share + 1);
    if (rootEnd == std::string::npos) return false;
    ++rootEnd;
  }
  std::vector<std::size_t> ends{rootEnd};
  for (const char* p = folder + rootEnd; *p != '\0'; p = plat::CharNextA(p)) {
    if (*p == '\\') ends.push_back(static_cast<std::size_t>(p - folder));
  }
  if (text.size() > rootEnd && text.back() != '\\') ends.push_back(text.size());
  for (const std::size_t end : ends) {
    const std::string level = text.substr(0, end);
    plat::ScopedHandle handle(plat::CreateFileA(level.c_str(), plat::FILE_READ_ATTRIBUTES | plat::READ_CONTROL,
                                                plat::FILE_SHARE_READ | plat::FILE_SHARE_WRITE, nullptr,
                                                plat::OPEN_EXISTING, plat::FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) {
      const plat::DWORD error = plat::GetLastError();
      *missing = plat::IsNotFoundError(error);
      return false;
    }
    held_.push_back(std::move(handle));
  }
  return true;
}

Removal RemoveWhereNamed(const char* path, bool folder, plat::DWORD* error) {
  const plat::ScopedHandle handle(plat::CreateFileA(
      path, plat::DELETE | plat::FILE_READ_ATTRIBUTES, plat::FILE_SHARE_READ | plat::FILE_SHARE_WRITE | plat::FILE_SHARE_DELETE,
      nullptr, plat::OPEN_EXISTING,
      plat::FILE_FLAG_OPEN_REPARSE_POINT | (folder ? plat::FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr));
  if (!handle) {
    *error = plat::GetLastError();
    return plat::IsNotFoundError(*error) ? Removal::Gone : Removal::Failed;
  }
  plat::DWORD attributes = 0;
  plat::DWORD links = 0;
  if (!plat::GetFileAttributesByHandle(handle.Get(), &attributes, &links)) {
    *error = plat::GetLastError();
    return Removal::Failed;
  }
  const bool isFolder = (attributes & plat::FILE_ATTRIBUTE_DIRECTORY) != 0;
  if ((attributes & plat::FILE_ATTRIBUTE_REPARSE_POINT) != 0 || isFolder != folder ||
      !LiesWhereNamed(handle.Get(), path)) {
    return Removal::Elsewhere;
  }
  if (!plat::DeleteFileByHandle(handle.Get())) {
    *error = plat::GetLastError();
    return Removal::Failed;
  }
  return Removal::Removed;
}

}  // namespace app
