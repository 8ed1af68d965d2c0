#include "install/registry_value.h"

#include "platform/registry.h"
#include "platform/registry_write.h"

namespace install {
namespace {

plat::Status WriteUnder(plat::HKEY root, const char* valueName, const char* keyPath, const plat::BYTE* bytes,
                        plat::DWORD count) {
  plat::HKEY key = nullptr;
  const plat::Status opened = plat::RegCreateKeyExA(root, keyPath, 0, "", plat::REG_OPTION_NON_VOLATILE,
                                                    plat::KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (opened != plat::ERROR_SUCCESS) return opened;
  const plat::Status set = plat::RegSetValueExA(key, valueName, 0, plat::REG_BINARY, bytes, count);
  plat::RegCloseKey(key);
  return set;
}

}  // namespace

RegistryWriteResult WriteRegistryValue(const char* valueName, const char* keyPath, const plat::BYTE* bytes,
                                       plat::DWORD count) {
  RegistryWriteResult result;
  result.currentUser = WriteUnder(plat::HKEY_CURRENT_USER, valueName, keyPath, bytes, count);
  result.localMachine = WriteUnder(plat::HKEY_LOCAL_MACHINE, valueName, keyPath, bytes, count);
  return result;
}

}  // namespace install
