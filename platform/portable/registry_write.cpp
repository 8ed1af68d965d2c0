#include "platform/registry_write.h"

#include <string>

#include "platform/portable/registry_handles.h"
#include "platform/portable/registry_tree.h"
#include "platform/trace_record.h"

namespace plat {
namespace {

using portable::Hive;
using portable::KeyPath;
using portable::Registry;
using portable::RootKind;

constexpr Status kKeyDeleted = 1018;  // ERROR_KEY_DELETED

// The store a key of this root and path lives in. Through
// HKEY_CLASSES_ROOT a key goes to the user's classes where it exists there,
// else to the machine's, as Windows does.
void PhysicalKey(RootKind root, const KeyPath& path, Hive* hive, KeyPath* physical) {
  switch (root) {
    case RootKind::CurrentUser: *hive = Hive::CurrentUser; break;
    case RootKind::LocalMachine: *hive = Hive::LocalMachine; break;
    case RootKind::Users: *hive = Hive::Users; break;
    case RootKind::CurrentConfig: *hive = Hive::CurrentConfig; break;
    case RootKind::ClassesRoot: {
      *physical = portable::ClassesPath(path);
      *hive = Registry().Find(Hive::CurrentUser, *physical) ? Hive::CurrentUser : Hive::LocalMachine;
      return;
    }
  }
  *physical = path;
}

// Opening an existing key needs access to it; creating one needs access to
// the deepest level that exists, where the new levels are added. A key that
// tests mark unreadable refuses both, and so does a marked level that is
// yet to be created.
bool CreationDenied(RootKind root, const KeyPath& path) {
  KeyPath level = path;
  for (;;) {
    if (Registry().IsUnreadable(root, level)) return true;
    if (level.empty() || Registry().View(root, level).exists()) return false;
    level.pop_back();
  }
}

}  // namespace

Status RegCreateKeyExA(HKEY root, const char* subKey, DWORD /*reserved*/, const char* className, DWORD options,
                       DWORD samDesired, void* /*securityAttributes*/, HKEY* result, DWORD* disposition) {
  PLAT_TRACE("RegCreateKeyExA", .Key(root).Text(subKey).Text(className).Number(options).Hex(samDesired));
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  RootKind base;
  KeyPath path;
  if (const Status status = portable::KeyTarget(root, &base, &path); status != ERROR_SUCCESS) return status;
  if (!Registry().View(base, path).exists()) return kKeyDeleted;
  KeyPath names;
  if (const Status status = portable::SplitKeyPath(subKey, &names); status != ERROR_SUCCESS) return status;
  path.insert(path.end(), names.begin(), names.end());
  if (const Status status = portable::ViewedPath(root, samDesired, &path); status != ERROR_SUCCESS) return status;
  if (CreationDenied(base, path)) return ERROR_ACCESS_DENIED;

  const bool existed = Registry().View(base, path).exists();
  if (!existed) {
    Hive hive;
    KeyPath physical;
    PhysicalKey(base, path, &hive, &physical);
    Registry().Create(hive, physical);
  }
  if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  *result = portable::NewKeyHandle(base, std::move(path));
  return ERROR_SUCCESS;
}

Status RegSetValueExA(HKEY key, const char* valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                      DWORD cbData) {
  PLAT_TRACE("RegSetValueExA", .Key(key).Text(valueName).Number(type).Number(cbData));
  RootKind root;
  KeyPath path;
  if (const Status status = portable::KeyTarget(key, &root, &path); status != ERROR_SUCCESS) return status;
  if (cbData > 0 && !data) return 998;  // ERROR_NOACCESS
  Hive hive;
  KeyPath physical;
  PhysicalKey(root, path, &hive, &physical);
  if (!Registry().Find(hive, physical)) return kKeyDeleted;
  const char* bytes = reinterpret_cast<const char*>(data);
  Registry().Create(hive, physical).SetValue(valueName ? valueName : "", type, std::string(bytes, bytes + cbData));
  return ERROR_SUCCESS;
}

}  // namespace plat
