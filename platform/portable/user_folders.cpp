// The user's folders as the portable machine names them, from the registry
// values in which Windows keeps them: the shell folders under "User Shell
// Folders" (REG_EXPAND_SZ, where %USERPROFILE% is replaced by the profile) and
// the profile under "Volatile Environment". A machine without them has none.
#include "platform/user_folders.h"

#include <cstring>
#include <string>

#include "platform/registry.h"
#include "platform/scoped_registry_key.h"

namespace plat {
namespace {

constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char kEnvironment[] = "Volatile Environment";
constexpr char kProfileVariable[] = "%USERPROFILE%";

bool ReadText(const char* keyPath, const char* valueName, std::string* text) {
  ScopedRegistryKey key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS) return false;
  char data[1024] = {};
  DWORD type = 0;
  DWORD size = sizeof data - 1;
  if (RegQueryValueExA(key.Get(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return false;
  }
  *text = data;
  return !text->empty();
}

bool Profile(std::string* text) { return ReadText(kEnvironment, "USERPROFILE", text); }

bool ShellFolder(const char* valueName, std::string* text) {
  if (!ReadText(kShellFolders, valueName, text)) return false;
  if (text->compare(0, sizeof kProfileVariable - 1, kProfileVariable) == 0) {
    std::string profile;
    if (!Profile(&profile)) return false;
    text->replace(0, sizeof kProfileVariable - 1, profile);
  }
  return true;
}

}  // namespace

bool GetUserFolder(UserFolder folder, char* path, std::size_t capacity) {
  if (capacity == 0) return false;
  path[0] = '\0';
  std::string text;
  bool found = false;
  switch (folder) {
    case UserFolder::RoamingAppData: found = ShellFolder("AppData", &text); break;
    case UserFolder::LocalAppData: found = ShellFolder("Local AppData", &text); break;
    case UserFolder::Documents: found = ShellFolder("Personal", &text); break;
    case UserFolder::Profile: found = Profile(&text); break;
  }
  if (!found || text.size() >= capacity) return false;
  std::memcpy(path, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace plat
