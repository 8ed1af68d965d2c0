// The folders of the user the program runs as. They are the user's own and
// writable by them: whatever is read from them may have been planted.
#pragma once

#include <cstddef>

namespace plat {

enum class UserFolder {
  RoamingAppData,  // CSIDL_APPDATA
  LocalAppData,    // CSIDL_LOCAL_APPDATA
  Documents,       // CSIDL_PERSONAL
  Profile,         // CSIDL_PROFILE
};

// The folder's path, without a trailing backslash, into `path` (`capacity`
// bytes); false, `path` empty, when the system names none or it doesn't fit.
bool GetUserFolder(UserFolder folder, char* path, std::size_t capacity);

}  // namespace plat
