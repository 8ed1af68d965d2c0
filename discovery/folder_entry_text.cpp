#include "discovery/folder_entry_text.h"

#include <cstring>

#include "discovery/maker_folder.h"

namespace discovery {

bool FolderEntryText(const FolderCandidate& candidate, char (&text)[kPathBufferSize]) {
  const std::size_t pathLength = std::strlen(candidate.path);
  const std::size_t suffixLength = candidate.makerSubfolder ? std::strlen(kMakerFolder) : 0;
  if (pathLength + suffixLength >= sizeof text) return false;
  std::memcpy(text, candidate.path, pathLength + 1);
  if (suffixLength) std::memcpy(text + pathLength, kMakerFolder, suffixLength + 1);
  return true;
}

}  // namespace discovery
