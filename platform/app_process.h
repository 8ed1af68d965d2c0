// Process services (KERNEL32) of the installer program: the named mutex of
// the single-instance guard, folder creation and where DLLs are loaded from.
#pragma once

#include "platform/handle.h"
#include "platform/types.h"

namespace plat {

// security is always null here (the default security).
HANDLE CreateMutexA(const void* security, BOOL initialOwner, const char* name);
BOOL ReleaseMutex(HANDLE mutex);

// Creates one folder level; fails when the parent is missing or the folder
// exists.
BOOL CreateDirectoryA(const char* path, const void* security);

// Sets the folders that later DLL loads search. False, changing nothing,
// where the system lacks the call (it came with later Windows versions).
BOOL SetDefaultDllDirectories(DWORD directoryFlags);
// An empty text takes the current folder out of the DLL search path.
BOOL SetDllDirectoryA(const char* path);

#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
inline constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x00000800;
#endif

}  // namespace plat
