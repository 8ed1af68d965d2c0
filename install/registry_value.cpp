#include "install/registry_value.h"

#include "platform/registry.h"
#include "platform/registry_write.h"
#include "platform/scoped_registry_key.h"

namespace install {
namespace {

plat::Status WriteUnder(plat::HKEY root, plat::RegistryView view, const char* valueName, const char* keyPath,
                        const plat::BYTE* bytes, plat::DWORD count) {
  plat::ScopedRegistryKey key;
  const plat::Status opened =
      plat::RegCreateKeyExA(root, keyPath, 0, "", plat::REG_OPTION_NON_VOLATILE,
                            plat::KEY_SET_VALUE | plat::ViewAccess(view), nullptr, key.Receive(), nullptr);
  if (opened != plat::ERROR_SUCCESS) return opened;
  return plat::RegSetValueExA(key.Get(), valueName, 0, plat::REG_BINARY, bytes, count);
}

}  // namespace

RegistryWriteResult WriteRegistryValue(const char* valueName, const char* keyPath, const plat::BYTE* bytes,
                                       plat::DWORD count) {
  RegistryWriteResult result;
  const auto write = [&](plat::HKEY root, plat::RegistryView view) {
    result.writes[result.count++] =
        RegistryValueWrite{root, view, WriteUnder(root, view, valueName, keyPath, bytes, count)};
  };
  write(plat::HKEY_CURRENT_USER, plat::RegistryView::Default);
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) write(plat::HKEY_LOCAL_MACHINE, view);
  return result;
}

}  // namespace install
