// Process services (KERNEL32) of the installer program: the named mutex of
// the single-instance guard, folder creation, where DLLs are loaded from and
// the process error mode.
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

// Access lists (security descriptor text) for CreateProtectedDirectoryA.
// Both are protected: nothing is inherited from the parent, and files and
// folders made inside inherit them.
// Full control for the system and the Administrators group, nobody else.
inline constexpr char kAdministratorsOnlyAccess[] = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
// The same, plus reading and running for users and for packaged programs
// (an editor reads its plug-ins as the user, or from an app container).
inline constexpr char kReadableByUsersAccess[] =
    "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)(A;OICI;0x1200a9;;;AC)";
// Creates one folder level with that access list; fails like
// CreateDirectoryA, also when the folder exists (it is never taken over).
BOOL CreateProtectedDirectoryA(const char* path, const char* accessList);

// Sets the folders that later DLL loads search. False, changing nothing,
// where the system lacks the call (it came with later Windows versions).
BOOL SetDefaultDllDirectories(DWORD directoryFlags);
// An empty text takes the current folder out of the DLL search path.
BOOL SetDllDirectoryA(const char* path);

// Turns on the process mitigation that refuses to follow a junction a
// non-administrator made (the redirection guard, enforced): a link a
// standard user plants can't steer this process's file calls at all. False,
// changing nothing, where the system lacks it (Windows before 10's 2022
// updates and 11 22H2).
BOOL EnableRedirectionGuard();

// The process error mode (flags SEM_...); both return the mode before.
// With SEM_FAILCRITICALERRORS a file call on a drive without a disk fails
// with an error instead of the system asking the user to insert one.
unsigned int SetErrorMode(unsigned int mode);
unsigned int GetErrorMode();

#ifndef SEM_FAILCRITICALERRORS
inline constexpr unsigned int SEM_FAILCRITICALERRORS = 0x0001;
#endif
#ifndef SEM_NOOPENFILEERRORBOX
inline constexpr unsigned int SEM_NOOPENFILEERRORBOX = 0x8000;
#endif

#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
inline constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x00000800;
#endif

}  // namespace plat
