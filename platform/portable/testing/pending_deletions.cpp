#include "platform/testing/pending_deletions.h"

#include "platform/portable/pending_renames.h"

namespace plat::testing {

std::vector<std::string> PendingDeletions() {
  std::vector<std::string> paths;
  for (const portable::PendingRename& rename : portable::RecordedPendingRenames()) {
    if (rename.to.empty()) paths.push_back(rename.from);
  }
  return paths;
}

}  // namespace plat::testing
