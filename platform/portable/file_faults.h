// Fault injection for the portable backend's file operations, for tests:
// every CreateFileA, WriteFile, FlushFileBuffers, CloseHandle (of a file),
// MoveFileExA and DeleteFileA is counted, and one of them can be made to fail.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat::portable {

// Restarts the count. Operation number `failAt` (1-based, counted from now)
// fails with `error`; 0 makes none fail. A failing WriteFile writes half of
// its bytes first; a failing CloseHandle still closes the file.
void InjectFileFailure(unsigned failAt, DWORD error);

// File operations counted since the last InjectFileFailure.
unsigned FileOperationCount();

// The name of the operation made to fail ("WriteFile", ...), or "" while
// none has failed since the last InjectFileFailure.
std::string InjectedFailure();

}  // namespace plat::portable
