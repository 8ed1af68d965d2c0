// Creating, writing, replacing and deleting files, under their Windows names
// and argument orders. Failures leave their code for GetLastError.
#pragma once

#include "platform/handle.h"
#include "platform/types.h"

namespace plat {

#ifndef GENERIC_READ
inline constexpr DWORD GENERIC_READ = 0x80000000u;
#endif
#ifndef GENERIC_WRITE
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
#endif
#ifndef FILE_SHARE_READ
inline constexpr DWORD FILE_SHARE_READ = 0x1;
#endif
#ifndef FILE_SHARE_WRITE
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
#endif
#ifndef FILE_SHARE_DELETE
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;
#endif
#ifndef DELETE
inline constexpr DWORD DELETE = 0x00010000u;
#endif
#ifndef CREATE_NEW
inline constexpr DWORD CREATE_NEW = 1;
#endif
#ifndef CREATE_ALWAYS
inline constexpr DWORD CREATE_ALWAYS = 2;
#endif
#ifndef OPEN_EXISTING
inline constexpr DWORD OPEN_EXISTING = 3;
#endif
#ifndef FILE_ATTRIBUTE_NORMAL
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
#endif
#ifndef MOVEFILE_REPLACE_EXISTING
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
#endif
#ifndef MOVEFILE_DELAY_UNTIL_REBOOT
inline constexpr DWORD MOVEFILE_DELAY_UNTIL_REBOOT = 0x4;
#endif
#ifndef MOVEFILE_WRITE_THROUGH
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
#endif
#ifndef FILE_ATTRIBUTE_READONLY
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
#endif
#ifndef FILE_ATTRIBUTE_DIRECTORY
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
#endif
#ifndef INVALID_FILE_ATTRIBUTES
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
#endif

// Error codes the file operations give (winerror.h values).
#ifndef ERROR_WRITE_FAULT
inline constexpr Status ERROR_WRITE_FAULT = 29;
#endif
#ifndef ERROR_SHARING_VIOLATION
inline constexpr Status ERROR_SHARING_VIOLATION = 32;
#endif
#ifndef ERROR_FILE_EXISTS
inline constexpr Status ERROR_FILE_EXISTS = 80;
#endif
#ifndef ERROR_DISK_FULL
inline constexpr Status ERROR_DISK_FULL = 112;
#endif
#ifndef ERROR_INVALID_NAME
inline constexpr Status ERROR_INVALID_NAME = 123;
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
inline constexpr Status ERROR_FILENAME_EXCED_RANGE = 206;
#endif
#ifndef ERROR_USER_MAPPED_FILE
inline constexpr Status ERROR_USER_MAPPED_FILE = 1224;
#endif

// No security attributes, overlapped structures or template files are used:
// those arguments are always null.
HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* overlapped);

BOOL FlushFileBuffers(HANDLE file);

// With MOVEFILE_DELAY_UNTIL_REBOOT the move (a deletion when newFileName is
// null) is only recorded, to be carried out at the next restart.
BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD flags);

BOOL DeleteFileA(const char* fileName);

// Gives the file the handle (opened with DELETE access) has open the name
// `newFileName` (a full path in the same volume), replacing a file of that
// name when `replaceIfExists`: the file renamed is the one the handle has
// open, whatever name leads to it now. Fails as MoveFileExA would (a folder
// or a file in use in the way). SetFileInformationByHandle(FileRenameInfo).
BOOL RenameFileByHandle(HANDLE file, const char* newFileName, BOOL replaceIfExists);

// Marks the file the handle (opened with DELETE access) has open for
// deletion: it goes when the last handle closes, whatever name leads to it
// by then. SetFileInformationByHandle(FileDispositionInfo).
BOOL DeleteFileByHandle(HANDLE file);

// INVALID_FILE_ATTRIBUTES when the path names nothing.
DWORD GetFileAttributesA(const char* fileName);

}  // namespace plat
