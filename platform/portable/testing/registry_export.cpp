#include "platform/testing/registry_export.h"

#include <cstring>

#include "platform/portable/reg_export.h"
#include "platform/types.h"

namespace plat::testing {

bool ExportRegKey(const char* keyName, std::string* bytes, std::string* error) {
  static const struct {
    const char* name;
    HKEY key;
  } kRoots[] = {{"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
                {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
                {"HKEY_USERS", HKEY_USERS},
                {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT}};
  for (const auto& root : kRoots) {
    const std::size_t length = std::strlen(root.name);
    if (std::strncmp(keyName, root.name, length) != 0 || (keyName[length] != '\\' && keyName[length] != '\0')) {
      continue;
    }
    const char* path = keyName[length] ? keyName + length + 1 : "";
    if (portable::ExportRegText(root.key, path, bytes)) return true;
    if (error) *error = std::string("no such key: ") + keyName;
    return false;
  }
  if (error) *error = std::string("unknown root: ") + keyName;
  return false;
}

}  // namespace plat::testing
