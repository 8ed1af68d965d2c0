// The registry half of machine.h: loading .reg files, resetting, marking keys
// unreadable.
#include <fstream>
#include <iterator>

#include "platform/portable/machine.h"
#include "platform/portable/reg_file_parser.h"
#include "platform/portable/registry_tree.h"

namespace plat::portable {
namespace {

bool RootOf(HKEY key, RootKind* root) {
  if (key == HKEY_CLASSES_ROOT) *root = RootKind::ClassesRoot;
  else if (key == HKEY_CURRENT_USER) *root = RootKind::CurrentUser;
  else if (key == HKEY_LOCAL_MACHINE) *root = RootKind::LocalMachine;
  else if (key == HKEY_USERS) *root = RootKind::Users;
  else return false;
  return true;
}

}  // namespace

void ResetRegistry() { Registry().Reset(); }

bool LoadRegText(std::string_view bytes, std::string_view fileName, std::string* error) {
  std::vector<RegChange> changes;
  if (!ParseRegFile(bytes, fileName, &changes, error)) return false;
  ApplyRegChanges(changes, &Registry());
  return true;
}

bool LoadRegFile(const std::string& hostPath, std::string* error) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    if (error) *error = hostPath + ": can't be read";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = hostPath + ": can't be read";
    return false;
  }
  return LoadRegText(bytes, hostPath, error);
}

void MarkUnreadable(HKEY root, const char* path) {
  RootKind kind;
  KeyPath names;
  // Only the predefined roots and well-formed paths name a key to mark.
  if (!RootOf(root, &kind) || SplitKeyPath(path, &names) != ERROR_SUCCESS) return;
  Registry().MarkUnreadable(kind, names);
}

}  // namespace plat::portable
