// The folder list's entries in the log, as the window shows them
// (discovery::FolderEntryText).
#pragma once

namespace app {

// Logs every entry the list offers, in list order.
void LogFolderEntries();

}  // namespace app
