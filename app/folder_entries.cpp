#include "app/folder_entries.h"

#include "app/install_log.h"
#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "discovery/path_buffer.h"

namespace app {

void LogFolderEntries() {
  if (!LogOpen()) return;
  int count = 0;
  for (const discovery::FolderCandidate& candidate : discovery::CandidateList) {
    if (candidate.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    if (!discovery::FolderEntryText(candidate, text)) continue;
    Log("folder found: %s", text);
    ++count;
  }
  if (count == 0) Log("no plug-in folder found");
}

}  // namespace app
