#include "platform/registry.h"

#include <cstring>
#include <unordered_set>

#include "platform/portable/registry_handles.h"
#include "platform/portable/registry_tree.h"
#include "platform/portable/registry_view_model.h"
#include "platform/registry_view.h"
#include "platform/trace_record.h"

namespace plat {

// An open key: the root it was opened from and its path below that root. The
// key is looked up again at every call, so a handle outlives a reset of the
// registry safely (its key then counts as deleted).
struct RegistryKey {
  portable::RootKind root;
  portable::KeyPath path;
};

namespace {

using portable::KeyPath;
using portable::KeyView;
using portable::Registry;
using portable::RegistryValue;
using portable::RootKind;

constexpr Status kKeyDeleted = 1018;  // ERROR_KEY_DELETED

// A fixed last-write time (2001-01-01): nothing in the program reads it.
constexpr FILETIME kLastWrite = {0xC89DC000u, 0x01C07385u};

std::unordered_set<RegistryKey*>& OpenKeys() {
  static std::unordered_set<RegistryKey*> keys;
  return keys;
}

bool PredefinedRoot(HKEY key, RootKind* root) {
  if (key == HKEY_CLASSES_ROOT) *root = RootKind::ClassesRoot;
  else if (key == HKEY_CURRENT_USER) *root = RootKind::CurrentUser;
  else if (key == HKEY_LOCAL_MACHINE) *root = RootKind::LocalMachine;
  else if (key == HKEY_USERS) *root = RootKind::Users;
  else if (key == PredefinedKey(0x80000005u)) *root = RootKind::CurrentConfig;  // HKEY_CURRENT_CONFIG
  else return false;
  return true;
}

// The root and path a handle stands for.
Status Resolve(HKEY key, RegistryKey* target) {
  if (PredefinedRoot(key, &target->root)) {
    target->path.clear();
    return ERROR_SUCCESS;
  }
  if (!OpenKeys().count(key)) return ERROR_INVALID_HANDLE;
  *target = *key;
  return ERROR_SUCCESS;
}

Status ViewOf(HKEY key, KeyView* view) {
  RegistryKey target;
  if (const Status status = Resolve(key, &target); status != ERROR_SUCCESS) return status;
  *view = Registry().View(target.root, target.path);
  return view->exists() ? ERROR_SUCCESS : kKeyDeleted;
}

// Hands out a value's type and bytes under Windows' buffer rules: a null
// buffer asks for the size; a buffer too small gets ERROR_MORE_DATA and the
// size needed. After success the seam terminates the bytes (data[*cbData]).
Status Deliver(const RegistryValue& value, DWORD* type, BYTE* data, DWORD* cbData) {
  if (type) *type = value.type;
  const auto size = static_cast<DWORD>(value.data.size());
  if (data) {
    if (size > *cbData) {
      *cbData = size;
      return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), size);
    data[size] = 0;
  }
  if (cbData) *cbData = size;
  return ERROR_SUCCESS;
}

// Copies a name with its NUL when it fits the capacity in *length (which
// counts the NUL); *length then holds the name's length without it.
bool CopyName(std::string_view name, char* buffer, DWORD* length) {
  if (name.size() + 1 > *length) return false;
  std::memcpy(buffer, name.data(), name.size());
  buffer[name.size()] = '\0';
  *length = static_cast<DWORD>(name.size());
  return true;
}

}  // namespace

Status RegOpenKeyExA(HKEY root, const char* subKey, DWORD options, DWORD samDesired, HKEY* result) {
  PLAT_TRACE("RegOpenKeyExA", .Key(root).Text(subKey).Number(options).Hex(samDesired));
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  RegistryKey base;
  if (const Status status = Resolve(root, &base); status != ERROR_SUCCESS) return status;
  KeyPath names;
  if (const Status status = portable::SplitKeyPath(subKey, &names); status != ERROR_SUCCESS) return status;

  RootKind predefined;
  if (names.empty() && PredefinedRoot(root, &predefined)) {
    *result = root;  // Windows hands back the predefined key itself
    return ERROR_SUCCESS;
  }
  KeyPath full = base.path;
  full.insert(full.end(), names.begin(), names.end());
  if (const Status status = portable::ViewedPath(root, samDesired, &full); status != ERROR_SUCCESS) return status;
  if (!Registry().View(base.root, full).exists()) return ERROR_FILE_NOT_FOUND;
  if (Registry().IsUnreadable(base.root, full)) return ERROR_ACCESS_DENIED;
  auto* key = new RegistryKey{base.root, std::move(full)};
  OpenKeys().insert(key);
  *result = key;
  return ERROR_SUCCESS;
}

Status RegQueryValueExA(HKEY key, const char* valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data,
                        DWORD* cbData) {
  PLAT_TRACE("RegQueryValueExA", .Key(key).Text(valueName).Number(cbData ? *cbData : 0));
  if (type) *type = 0;
  if (data && !cbData) return ERROR_INVALID_PARAMETER;
  KeyView view;
  if (const Status status = ViewOf(key, &view); status != ERROR_SUCCESS) return status;
  const RegistryValue* value = view.own->FindValue(valueName ? valueName : "");
  if (!value) return ERROR_FILE_NOT_FOUND;
  return Deliver(*value, type, data, cbData);
}

Status RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* cchValueName, DWORD* /*reserved*/,
                     DWORD* type, BYTE* data, DWORD* cbData) {
  PLAT_TRACE("RegEnumValueA",
             .Key(key).Number(index).Number(cchValueName ? *cchValueName : 0).Number(cbData ? *cbData : 0));
  if (type) *type = 0;
  if (!valueName || !cchValueName || (data && !cbData)) return ERROR_INVALID_PARAMETER;
  KeyView view;
  if (const Status status = ViewOf(key, &view); status != ERROR_SUCCESS) return status;
  const auto& values = view.own->values();
  if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
  // A name that doesn't fit leaves the name buffer and its length untouched.
  if (!CopyName(values[index].name, valueName, cchValueName)) return ERROR_MORE_DATA;
  return Deliver(values[index], type, data, cbData);
}

Status RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* cchName, DWORD* /*reserved*/, char* className,
                     DWORD* cchClassName, FILETIME* lastWriteTime) {
  PLAT_TRACE("RegEnumKeyExA", .Key(key).Number(index).Number(cchName ? *cchName : 0));
  if (lastWriteTime) *lastWriteTime = FILETIME{0, 0};
  if (!name || !cchName || (className && !cchClassName)) return ERROR_INVALID_PARAMETER;
  KeyView view;
  if (const Status status = ViewOf(key, &view); status != ERROR_SUCCESS) return status;
  const auto names = view.SubkeyNames();
  if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
  if (!CopyName(names[index], name, cchName)) return ERROR_MORE_DATA;
  // Keys here have no class: an empty one.
  if (className) {
    if (*cchClassName < 1) return ERROR_MORE_DATA;
    className[0] = '\0';
  }
  if (cchClassName) *cchClassName = 0;
  if (lastWriteTime) *lastWriteTime = kLastWrite;
  return ERROR_SUCCESS;
}

Status RegCloseKey(HKEY key) {
  PLAT_TRACE("RegCloseKey", .Key(key));
  RootKind root;
  if (PredefinedRoot(key, &root)) return ERROR_SUCCESS;
  if (OpenKeys().erase(key) == 0) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

}  // namespace plat

// Handles for the registry writes (registry_handles.h).
namespace plat::portable {

Status KeyTarget(HKEY key, RootKind* root, KeyPath* path) {
  RegistryKey target;
  if (const Status status = Resolve(key, &target); status != ERROR_SUCCESS) return status;
  *root = target.root;
  *path = std::move(target.path);
  return ERROR_SUCCESS;
}

Status ViewedPath(HKEY root, DWORD samDesired, KeyPath* path) {
  const DWORD flags = samDesired & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  if (flags == (KEY_WOW64_32KEY | KEY_WOW64_64KEY)) return ERROR_INVALID_PARAMETER;
  // Opened from the machine's root by path: the view decides the key.
  if (root != HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return ApplyRegistryView(samDesired, path);
}

HKEY NewKeyHandle(RootKind root, KeyPath path) {
  auto* key = new RegistryKey{root, std::move(path)};
  OpenKeys().insert(key);
  return key;
}

}  // namespace plat::portable
