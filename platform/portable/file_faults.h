// Fault injection for the portable backend's file operations, for tests:
// every CreateFileA, WriteFile, FlushFileBuffers, CloseHandle (of a file),
// MoveFileExA, DeleteFileA, RenameFileByHandle and DeleteFileByHandle is
// counted, and chosen ones fail.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat::portable {

// Restarts the count. The operations with these numbers (1-based, counted
// from now) fail with `error`; an empty list makes none fail. A failing
// WriteFile writes half of its bytes first; a failing CloseHandle still
// closes the file.
void InjectFileFailures(std::vector<unsigned> failAt, DWORD error);

// Runs `action` as the operation with this number starts, before it takes
// effect (counted as above, from the last InjectFileFailures, which also
// drops the action): what another program does meanwhile. The action's own
// file operations are neither counted nor made to fail.
void BeforeFileOperation(unsigned number, std::function<void()> action);

// File operations counted since the last InjectFileFailures.
unsigned FileOperationCount();

// The names of the operations made to fail since then ("WriteFile", ...), in
// order.
std::vector<std::string> InjectedFailures();

}  // namespace plat::portable
