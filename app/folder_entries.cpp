#include "app/folder_entries.h"

#include <cstring>

#include "app/install_log.h"
#include "app/window_texts.h"

namespace app {

bool FolderEntryText(const discovery::FolderCandidate& candidate, char (&text)[discovery::kPathBufferSize]) {
  const std::size_t pathLength = std::strlen(candidate.path);
  const std::size_t suffixLength = candidate.makerSubfolder ? std::strlen(kMakerSubfolder) : 0;
  if (pathLength + suffixLength >= sizeof text) return false;
  std::memcpy(text, candidate.path, pathLength + 1);
  if (suffixLength) std::memcpy(text + pathLength, kMakerSubfolder, suffixLength + 1);
  return true;
}

void LogFolderEntries() {
  if (!LogOpen()) return;
  int count = 0;
  for (const discovery::FolderCandidate& candidate : discovery::CandidateList) {
    if (candidate.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    if (!FolderEntryText(candidate, text)) continue;
    Log("folder found: %s", text);
    ++count;
  }
  if (count == 0) Log("no plug-in folder found");
}

}  // namespace app
