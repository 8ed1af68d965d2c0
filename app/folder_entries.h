// The folder list's entries as the window shows them: each candidate's path
// with the maker's subfolder where it goes. The window and the unattended
// installation both take their folders from here.
#pragma once

#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"

namespace app {

// The entry's text of a candidate into text; false when the full text would
// not fit a path buffer (such a folder is not offered).
bool FolderEntryText(const discovery::FolderCandidate& candidate, char (&text)[discovery::kPathBufferSize]);

// Logs every entry the list offers, in list order.
void LogFolderEntries();

}  // namespace app
