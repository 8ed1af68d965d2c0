// What an open file or folder handle leads to: the installer checks where a
// handle it opened really lies before it writes or deletes there (deletion
// through the handle is in file_writing.h), so that a link planted on the
// way is seen.
// Under their Windows names and argument orders. Windows-only.
#pragma once

#include "platform/file_writing.h"  // DeleteFileByHandle, DELETE and the other file constants
#include "platform/handle.h"
#include "platform/types.h"

namespace plat {

#ifndef FILE_APPEND_DATA
inline constexpr DWORD FILE_APPEND_DATA = 0x0004u;
#endif
#ifndef OPEN_ALWAYS
inline constexpr DWORD OPEN_ALWAYS = 4;
#endif
#ifndef READ_CONTROL
inline constexpr DWORD READ_CONTROL = 0x00020000u;
#endif
#ifndef FILE_READ_ATTRIBUTES
inline constexpr DWORD FILE_READ_ATTRIBUTES = 0x0080u;
#endif
#ifndef FILE_FLAG_BACKUP_SEMANTICS
inline constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000u;
#endif
#ifndef FILE_FLAG_OPEN_REPARSE_POINT
inline constexpr DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000u;
#endif
#ifndef FILE_ATTRIBUTE_REPARSE_POINT
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
#endif

// The path the handle's file has after every link on the way is followed,
// in the DOS form ("\\?\C:\..."; flags 0); its length, 0 on failure, the size
// needed when `size` is too small.
DWORD GetFinalPathNameByHandleA(HANDLE file, char* path, DWORD size, DWORD flags);

// The file's attributes and number of names (hard links), from the handle.
BOOL GetFileAttributesByHandle(HANDLE file, DWORD* attributes, DWORD* links);

// Whether the owner of the handle's file (opened with READ_CONTROL) is the
// system, the Administrators group, TrustedInstaller, the account running
// this program or the owner it gives what it makes (for an elevated
// administrator, the Administrators group); *administration false for any
// other owner, a standard user's above all. False when the owner can't be
// read.
BOOL IsOwnedByAdministration(HANDLE file, BOOL* administration);

// The long form of a path (8.3 short names expanded, links not followed);
// the length, 0 on failure.
DWORD GetLongPathNameA(const char* shortPath, char* longPath, DWORD size);

}  // namespace plat
