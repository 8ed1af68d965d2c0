// A candidate as the folder list shows it: its path, with the maker's folder
// appended where the installation goes into it. The window, the unattended
// installation, the plugin-folders tool and the tests all take the text from
// here.
#pragma once

#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"

namespace discovery {

// The entry's text of a candidate into text; false when the full text would
// not fit a path buffer (such a folder is not offered).
bool FolderEntryText(const FolderCandidate& candidate, char (&text)[kPathBufferSize]);

}  // namespace discovery
