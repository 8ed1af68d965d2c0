// System services of the installer's command-line modes (unattended
// installation, log, uninstall): the command line, the console of a parent
// process, local time, text conversion, the program's own file, copies,
// folders, processes and the registry calls that remove what was written.
// Under their Windows names and argument orders. Windows-only.
#pragma once

#include <cstdint>

#include "platform/app_shell.h"
#include "platform/handle.h"
#include "platform/registry_view.h"
#include "platform/types.h"

namespace plat {

// The whole command line, program name included.
const char* GetCommandLineA();

#ifndef ATTACH_PARENT_PROCESS
inline constexpr DWORD ATTACH_PARENT_PROCESS = 0xFFFFFFFFu;
#endif
// Attaches the calling process to the console of a process; fails when that
// process has none.
BOOL AttachConsole(DWORD processId);

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
void GetLocalTime(SYSTEMTIME* time);

#ifndef CP_ACP
inline constexpr UINT CP_ACP = 0;
#endif
#ifndef CP_UTF8
inline constexpr UINT CP_UTF8 = 65001;
#endif
// Flags are always 0 and the default-character arguments of the wide-to-
// narrow call always null.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* wide, int wideSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* wide, int wideLength, char* text, int size);

// The machine of the system's own architecture as a PE header names it
// (0x14C x86, 0x8664 x64, 0xAA64 ARM64), 0 when it can't be told. A 32-bit
// program on 64-bit Windows, or an emulated one on ARM64, gets the
// system's, not its own.
WORD GetNativeMachine();

// The path of a module's file (null: the program's own).
DWORD GetModuleFileNameA(HMODULE module, char* path, DWORD size);
BOOL CopyFileA(const char* existingFileName, const char* newFileName, BOOL failIfExists);
BOOL RemoveDirectoryA(const char* path);
DWORD GetTempPathA(DWORD size, char* path);
// The size of a file, false when it can't be asked.
BOOL GetFileSizeOfPath(const char* path, std::uint64_t* size);

// The security identifier of the account this process runs as, in its text
// form ("S-1-5-21-..."); false when it can't be had or doesn't fit.
BOOL GetProcessAccountSid(char* text, DWORD size);

// Starts a program with a command line (modifiable, as Windows wants it),
// without waiting; the process and thread handles are closed at once.
BOOL CreateProcessA(const char* applicationName, char* commandLine);


Status RegDeleteValueA(HKEY key, const char* valueName);
// Deletes a key that has no subkeys, in the view samDesired names.
Status RegDeleteKeyExA(HKEY root, const char* subKey, DWORD samDesired, DWORD reserved);
// The number of subkeys and of values (the other counts are not asked).
Status RegQueryInfoKeyA(HKEY key, DWORD* subKeys, DWORD* values);

#ifndef MB_YESNO
inline constexpr UINT MB_YESNO = 0x4;
#endif
#ifndef MB_ICONQUESTION
inline constexpr UINT MB_ICONQUESTION = 0x20;
#endif
#ifndef MB_ICONINFORMATION
inline constexpr UINT MB_ICONINFORMATION = 0x40;
#endif
#ifndef MB_ICONERROR
inline constexpr UINT MB_ICONERROR = 0x10;
#endif
#ifndef IDYES
inline constexpr int IDYES = 6;
#endif

}  // namespace plat
