#include "platform/portable/registry_tree.h"

#include <algorithm>

#include "platform/portable/code_page_1252.h"

namespace plat::portable {
namespace {

constexpr Status kBadPathname = 161;  // ERROR_BAD_PATHNAME

bool NameLess(const std::unique_ptr<RegistryNode>& node, std::string_view name) {
  return cp1252::CompareNames(node->name(), name) < 0;
}

// One string per key path that equal paths (without regard to case) share.
std::string FoldedPath(const KeyPath& path) {
  std::string folded;
  for (const auto& name : path) {
    for (char ch : name) folded += static_cast<char>(cp1252::ToUpper(static_cast<unsigned char>(ch)));
    folded += '\\';
  }
  return folded;
}

}  // namespace

Status SplitKeyPath(const char* path, KeyPath* names) {
  names->clear();
  if (!path) return ERROR_SUCCESS;
  if (path[0] == '\\') return kBadPathname;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\\'), rest.size());
    if (end > 0) names->emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == rest.size() ? end : end + 1);
  }
  return ERROR_SUCCESS;
}

RegistryNode* RegistryNode::FindSubkey(std::string_view name) const {
  const auto it = std::lower_bound(subkeys_.begin(), subkeys_.end(), name, NameLess);
  if (it == subkeys_.end() || !cp1252::SameName((*it)->name(), name)) return nullptr;
  return it->get();
}

RegistryNode* RegistryNode::FindOrAddSubkey(std::string_view name) {
  const auto it = std::lower_bound(subkeys_.begin(), subkeys_.end(), name, NameLess);
  if (it != subkeys_.end() && cp1252::SameName((*it)->name(), name)) return it->get();
  return subkeys_.insert(it, std::make_unique<RegistryNode>(std::string(name)))->get();
}

void RegistryNode::RemoveSubkey(std::string_view name) {
  const auto it = std::lower_bound(subkeys_.begin(), subkeys_.end(), name, NameLess);
  if (it != subkeys_.end() && cp1252::SameName((*it)->name(), name)) subkeys_.erase(it);
}

const RegistryValue* RegistryNode::FindValue(std::string_view name) const {
  for (const auto& value : values_) {
    if (cp1252::SameName(value.name, name)) return &value;
  }
  return nullptr;
}

void RegistryNode::SetValue(std::string_view name, DWORD type, std::string data) {
  for (auto& value : values_) {
    if (cp1252::SameName(value.name, name)) {
      value.type = type;
      value.data = std::move(data);
      return;
    }
  }
  values_.push_back(RegistryValue{std::string(name), type, std::move(data)});
}

void RegistryNode::RemoveValue(std::string_view name) {
  std::erase_if(values_, [&](const RegistryValue& value) { return cp1252::SameName(value.name, name); });
}

std::vector<std::string_view> KeyView::SubkeyNames() const {
  std::vector<std::string_view> names;
  if (!own) return names;
  const auto& mine = own->subkeys();
  if (!under) {
    for (const auto& node : mine) names.push_back(node->name());
    return names;
  }
  // Both lists are sorted: merge them, the user's spelling winning.
  const auto& theirs = under->subkeys();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < mine.size() || j < theirs.size()) {
    if (j == theirs.size()) {
      names.push_back(mine[i++]->name());
    } else if (i == mine.size()) {
      names.push_back(theirs[j++]->name());
    } else {
      const int order = cp1252::CompareNames(mine[i]->name(), theirs[j]->name());
      if (order <= 0) {
        names.push_back(mine[i++]->name());
        if (order == 0) ++j;
      } else {
        names.push_back(theirs[j++]->name());
      }
    }
  }
  return names;
}

RegistryTree::RegistryTree() { Reset(); }

void RegistryTree::Reset() {
  for (auto& hive : hives_) hive = std::make_unique<RegistryNode>("");
  unreadable_.clear();
}

const RegistryNode* RegistryTree::Find(Hive hive, const KeyPath& path) const { return FindMutable(hive, path); }

RegistryNode* RegistryTree::FindMutable(Hive hive, const KeyPath& path) const {
  RegistryNode* node = hives_[static_cast<int>(hive)].get();
  for (const auto& name : path) {
    node = node->FindSubkey(name);
    if (!node) return nullptr;
  }
  return node;
}

RegistryNode& RegistryTree::Create(Hive hive, const KeyPath& path) {
  RegistryNode* node = hives_[static_cast<int>(hive)].get();
  for (const auto& name : path) node = node->FindOrAddSubkey(name);
  return *node;
}

void RegistryTree::Delete(Hive hive, const KeyPath& path) {
  if (path.empty()) return;
  const KeyPath parentPath(path.begin(), path.end() - 1);
  if (RegistryNode* parent = FindMutable(hive, parentPath)) parent->RemoveSubkey(path.back());
}

KeyView RegistryTree::View(RootKind root, const KeyPath& path) const {
  switch (root) {
    case RootKind::CurrentUser: return KeyView{Find(Hive::CurrentUser, path), nullptr};
    case RootKind::LocalMachine: return KeyView{Find(Hive::LocalMachine, path), nullptr};
    case RootKind::Users: return KeyView{Find(Hive::Users, path), nullptr};
    case RootKind::CurrentConfig: return KeyView{Find(Hive::CurrentConfig, path), nullptr};
    case RootKind::ClassesRoot: break;
  }
  const KeyPath classes = ClassesPath(path);
  const RegistryNode* user = Find(Hive::CurrentUser, classes);
  const RegistryNode* machine = Find(Hive::LocalMachine, classes);
  if (user) return KeyView{user, machine};
  // The root of the view exists even when neither store has Software\Classes.
  if (!machine && path.empty()) {
    static const RegistryNode kEmpty("");
    return KeyView{&kEmpty, nullptr};
  }
  return KeyView{machine, nullptr};
}

void RegistryTree::MarkUnreadable(RootKind root, const KeyPath& path) { unreadable_.emplace(root, FoldedPath(path)); }

bool RegistryTree::IsUnreadable(RootKind root, const KeyPath& path) const {
  if (unreadable_.empty()) return false;
  if (unreadable_.count({root, FoldedPath(path)})) return true;
  if (root != RootKind::ClassesRoot) return false;
  const std::string classes = FoldedPath(ClassesPath(path));
  return unreadable_.count({RootKind::CurrentUser, classes}) || unreadable_.count({RootKind::LocalMachine, classes});
}

RegistryTree& Registry() {
  static RegistryTree tree;
  return tree;
}

KeyPath ClassesPath(const KeyPath& path) {
  KeyPath full = {"Software", "Classes"};
  full.insert(full.end(), path.begin(), path.end());
  return full;
}

}  // namespace plat::portable
