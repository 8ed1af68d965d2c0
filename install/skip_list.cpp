#include "install/skip_list.h"

#include <cstring>

namespace install {

std::array<discovery::FolderCandidate, kSkipListSize> SkipList;

namespace {

// The list is empty before the program's entry, as every process-wide table.
struct EmptyAtStart {
  EmptyAtStart() { InitSkipList(); }
} g_emptyAtStart;

}  // namespace

void InitSkipList() {
  for (discovery::FolderCandidate& entry : SkipList) {
    entry.path[0] = '\0';
    entry.makerSubfolder = 1;
  }
}

bool AddSkipName(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length >= sizeof SkipList[0].path) return false;
  for (discovery::FolderCandidate& entry : SkipList) {
    if (entry.path[0] == '\0') {
      std::memcpy(entry.path, name, length + 1);
      return true;
    }
  }
  return false;
}

const char* FindSkipName(const char* normalisedName) {
  for (const discovery::FolderCandidate& entry : SkipList) {
    if (entry.path[0] == '\0') break;
    if (std::strstr(normalisedName, entry.path)) return entry.path;
  }
  return nullptr;
}

}  // namespace install
