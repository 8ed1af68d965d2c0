#include "discovery/registry_reads.h"

#include "discovery/path_buffer.h"
#include "platform/registry.h"
#include "platform/scoped_registry_key.h"

namespace discovery {
namespace {

// Position of the next value that EnumStringValue yields; 0 whenever no
// key's values are being enumerated.
plat::DWORD valueIndex = 0;

constexpr auto kCapacity = static_cast<plat::DWORD>(kRegistryTextCapacity);

}  // namespace

plat::Status ReadStringValue(plat::HKEY root, const char* keyPath, const char* valueName, char* data,
                             plat::DWORD viewAccess) {
  plat::ScopedRegistryKey key;
  if (const plat::Status status = plat::RegOpenKeyExA(root, keyPath, 0, plat::KEY_READ | viewAccess, key.Receive());
      status != plat::ERROR_SUCCESS) {
    return status;
  }
  plat::DWORD type = 0;
  plat::DWORD size = kCapacity;
  const plat::Status status =
      plat::RegQueryValueExA(key.Get(), valueName, nullptr, &type, reinterpret_cast<plat::BYTE*>(data), &size);
  // After a failed query the buffer's bytes are undefined: nothing of them is kept.
  if (status != plat::ERROR_SUCCESS || type != plat::REG_SZ) data[0] = '\0';
  return status;
}

plat::Status EnumStringValue(plat::HKEY root, const char* keyPath, char* name, char* data, plat::DWORD viewAccess) {
  plat::ScopedRegistryKey key;
  if (const plat::Status status = plat::RegOpenKeyExA(root, keyPath, 0, plat::KEY_READ | viewAccess, key.Receive());
      status != plat::ERROR_SUCCESS) {
    valueIndex = 0;
    return status;
  }
  plat::DWORD nameLength = kCapacity;
  plat::DWORD type = 0;
  plat::DWORD size = kCapacity;
  const plat::Status status = plat::RegEnumValueA(key.Get(), valueIndex, name, &nameLength, nullptr, &type,
                                                  reinterpret_cast<plat::BYTE*>(data), &size);
  if (status != plat::ERROR_SUCCESS || type != plat::REG_SZ) data[0] = '\0';
  ++valueIndex;
  if (status != plat::ERROR_SUCCESS) valueIndex = 0;
  return status;
}

plat::Status EnumSubkeyName(plat::HKEY root, const char* keyPath, plat::DWORD index, char* name,
                            plat::DWORD viewAccess) {
  plat::ScopedRegistryKey key;
  if (const plat::Status status = plat::RegOpenKeyExA(root, keyPath, 0, plat::KEY_READ | viewAccess, key.Receive());
      status != plat::ERROR_SUCCESS) {
    return status;
  }
  plat::DWORD nameLength = kCapacity;
  plat::FILETIME lastWrite{};
  const plat::Status status =
      plat::RegEnumKeyExA(key.Get(), index, name, &nameLength, nullptr, nullptr, nullptr, &lastWrite);
  return status;
}

}  // namespace discovery
