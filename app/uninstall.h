// /UNINSTALL: removes exactly what the record lists, then the Apps-list
// entry, the record and the installer's copy (through a temporary copy that
// removes the original and is itself removed at the next restart).
#pragma once

#include "app/command_line.h"

namespace app {

// Returns the exit status: 0 everything removed; 1 something could not be
// removed, the record is missing or damaged (nothing is removed then), or
// the user declined.
int RunUninstall(const CommandLine& line);

// The temporary copy's part (/CLEANUP): waits for the original to end,
// deletes it and its emptied folders, and has itself removed at the next
// restart. Only the installer's own copy in the maker's folder is accepted.
int RunCleanup(const CommandLine& line);

}  // namespace app
