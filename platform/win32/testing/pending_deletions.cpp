#include "platform/testing/pending_deletions.h"

#include <windows.h>

#include <cstring>

namespace plat::testing {

// The value holds pairs of strings, each path with the "\??\" prefix of the
// system's own names: the file, then its new name or "" for a deletion.
std::vector<std::string> PendingDeletions() {
  std::vector<std::string> paths;
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Session Manager", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS) {
    return paths;
  }
  DWORD size = 0;
  std::string data;
  if (::RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
    data.resize(size + 2);
    if (::RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, nullptr,
                           reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
      data.clear();
    }
  }
  ::RegCloseKey(key);
  std::vector<std::string> strings;
  for (std::size_t at = 0; at < data.size() && data[at] != '\0';) {
    const std::size_t end = data.find('\0', at);
    strings.push_back(data.substr(at, end - at));
    at = end + 1;
    // The empty new name of a deletion is an empty string between the pairs.
    if (strings.size() % 2 == 1 && at < data.size() && data[at] == '\0') {
      strings.push_back("");
      ++at;
    }
  }
  for (std::size_t i = 0; i + 1 < strings.size(); i += 2) {
    if (!strings[i + 1].empty()) continue;
    std::string path = strings[i];
    if (path.rfind("\\??\\", 0) == 0) path.erase(0, 4);
    paths.push_back(path);
  }
  return paths;
}

}  // namespace plat::testing
