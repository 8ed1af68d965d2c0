// The in-memory registry of the portable backend: keys and values under the
// physical roots, the merged view that HKEY_CLASSES_ROOT gives of them, and
// the keys that tests mark unreadable.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace plat::portable {

// The roots a key can be opened from. ClassesRoot is no store of its own:
// it shows CurrentUser\Software\Classes over LocalMachine\Software\Classes.
enum class RootKind { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// The physical stores.
enum class Hive { CurrentUser, LocalMachine, Users, CurrentConfig };
inline constexpr int kHiveCount = 4;

// A key path below a root, one name per component.
using KeyPath = std::vector<std::string>;

// Splits "a\b\c" into its names; repeated and trailing backslashes are
// skipped, as Windows does. A leading backslash is refused
// (ERROR_BAD_PATHNAME); an empty or null path gives no names.
Status SplitKeyPath(const char* path, KeyPath* names);

struct RegistryValue {
  std::string name;  // code page text; "" is the default value
  DWORD type = 0;
  std::string data;  // the bytes the ANSI calls return
};

class RegistryNode {
 public:
  explicit RegistryNode(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Sorted as Windows enumerates them: by upper-cased name.
  const std::vector<std::unique_ptr<RegistryNode>>& subkeys() const { return subkeys_; }
  // In the order they were first set.
  const std::vector<RegistryValue>& values() const { return values_; }

  RegistryNode* FindSubkey(std::string_view name) const;
  RegistryNode* FindOrAddSubkey(std::string_view name);
  void RemoveSubkey(std::string_view name);

  const RegistryValue* FindValue(std::string_view name) const;
  // Replaces a value of the same name in its place, or appends a new one.
  void SetValue(std::string_view name, DWORD type, std::string data);
  void RemoveValue(std::string_view name);

 private:
  std::string name_;
  std::vector<std::unique_ptr<RegistryNode>> subkeys_;
  std::vector<RegistryValue> values_;
};

// What one open key shows. A physical key is `own` alone. Through
// HKEY_CLASSES_ROOT, `own` is the user's key where it exists (its values
// hide the machine's), else the machine's; `under` is the machine's key when
// both exist, whose subkeys join the user's.
struct KeyView {
  const RegistryNode* own = nullptr;
  const RegistryNode* under = nullptr;

  bool exists() const { return own != nullptr; }
  // The subkey names, merged and sorted.
  std::vector<std::string_view> SubkeyNames() const;
};

class RegistryTree {
 public:
  RegistryTree();

  void Reset();

  RegistryNode& HiveRoot(Hive hive) { return *hives_[static_cast<int>(hive)]; }
  const RegistryNode* Find(Hive hive, const KeyPath& path) const;
  RegistryNode& Create(Hive hive, const KeyPath& path);
  // Removes a key with everything below it; a hive's root itself stays.
  void Delete(Hive hive, const KeyPath& path);

  KeyView View(RootKind root, const KeyPath& path) const;

  void MarkUnreadable(RootKind root, const KeyPath& path);
  // True when opening the key by this root and path is refused. Through
  // HKEY_CLASSES_ROOT a mark on either underlying key counts too.
  bool IsUnreadable(RootKind root, const KeyPath& path) const;

 private:
  RegistryNode* FindMutable(Hive hive, const KeyPath& path) const;

  std::array<std::unique_ptr<RegistryNode>, kHiveCount> hives_;
  std::set<std::pair<RootKind, std::string>> unreadable_;
};

// The one registry of the process.
RegistryTree& Registry();

// The path of HKEY_CLASSES_ROOT's keys inside the CurrentUser and
// LocalMachine hives: Software\Classes followed by the given names.
KeyPath ClassesPath(const KeyPath& path);

}  // namespace plat::portable
