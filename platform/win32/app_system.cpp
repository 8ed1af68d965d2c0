#include "platform/app_system.h"

#include <windows.h>
#include <sddl.h>

#include <cstring>

#include "platform/trace_record.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_library.h"

namespace plat {

using win32::ToWin;

const char* GetCommandLineA() { return ::GetCommandLineA(); }

BOOL AttachConsole(DWORD processId) {
  PLAT_TRACE("AttachConsole", .Hex(processId));
  return ::AttachConsole(processId);
}

void GetLocalTime(SYSTEMTIME* time) {
  static_assert(sizeof(SYSTEMTIME) == sizeof(::SYSTEMTIME));
  ::GetLocalTime(reinterpret_cast<::SYSTEMTIME*>(time));
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* wide, int wideSize) {
  return ::MultiByteToWideChar(codePage, flags, text, length, wide, wideSize);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* wide, int wideLength, char* text, int size) {
  return ::WideCharToMultiByte(codePage, flags, wide, wideLength, text, size, nullptr, nullptr);
}

WORD GetNativeMachine() {
  // Windows 10 1511 and later say it directly; before them there was no
  // ARM64 Windows, and GetNativeSystemInfo tells x64 from x86 (also to a
  // 32-bit program).
  using IsWow64Process2Function = BOOL(WINAPI*)(::HANDLE, USHORT*, USHORT*);
  WORD machine = 0;
  USHORT processMachine = 0;
  USHORT nativeMachine = 0;
  const auto isWow64Process2 = win32::SystemFunction<IsWow64Process2Function>("kernel32.dll", "IsWow64Process2");
  if (isWow64Process2 && isWow64Process2(::GetCurrentProcess(), &processMachine, &nativeMachine) && nativeMachine) {
    machine = nativeMachine;
  } else {
    ::SYSTEM_INFO info = {};
    ::GetNativeSystemInfo(&info);
    switch (info.wProcessorArchitecture) {
      case PROCESSOR_ARCHITECTURE_INTEL: machine = 0x14C; break;
      case PROCESSOR_ARCHITECTURE_AMD64: machine = 0x8664; break;
      case PROCESSOR_ARCHITECTURE_ARM64: machine = 0xAA64; break;
      default: break;
    }
  }
  PLAT_TRACE("GetNativeMachine", .Hex(machine));
  return machine;
}

DWORD GetModuleFileNameA(HMODULE module, char* path, DWORD size) {
  return ::GetModuleFileNameA(reinterpret_cast<::HMODULE>(module), path, size);
}

BOOL CopyFileA(const char* existingFileName, const char* newFileName, BOOL failIfExists) {
  PLAT_TRACE("CopyFileA", .Text(existingFileName).Text(newFileName).Number(failIfExists));
  return ::CopyFileA(existingFileName, newFileName, failIfExists);
}

BOOL RemoveDirectoryA(const char* path) {
  PLAT_TRACE("RemoveDirectoryA", .Text(path));
  return ::RemoveDirectoryA(path);
}

DWORD GetTempPathA(DWORD size, char* path) { return ::GetTempPathA(size, path); }

BOOL GetFileSizeOfPath(const char* path, std::uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return FALSE;
  *size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return TRUE;
}

BOOL GetProcessAccountSid(char* text, DWORD size) {
  PLAT_TRACE("GetTokenInformation", .Text("TokenUser"));
  ::HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return FALSE;
  // A SID takes at most 68 bytes: room enough for the answer.
  alignas(8) unsigned char buffer[256];
  ::DWORD needed = 0;
  BOOL done = FALSE;
  char* sid = nullptr;
  if (::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &needed) &&
      ::ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid)) {
    const std::size_t length = std::strlen(sid);
    if (length < size) {
      std::memcpy(text, sid, length + 1);
      done = TRUE;
    }
    ::LocalFree(sid);
  }
  ::CloseHandle(token);
  return done;
}

BOOL CreateProcessA(const char* applicationName, char* commandLine) {
  PLAT_TRACE("CreateProcessA", .Text(applicationName).Text(commandLine));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(applicationName, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    return FALSE;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return TRUE;
}

Status RegDeleteValueA(HKEY key, const char* valueName) {
  PLAT_TRACE("RegDeleteValueA", .Key(key).Text(valueName));
  return ::RegDeleteValueA(ToWin(key), valueName);
}

Status RegDeleteKeyExA(HKEY root, const char* subKey, DWORD samDesired, DWORD reserved) {
  PLAT_TRACE("RegDeleteKeyExA", .Key(root).Text(subKey).Hex(samDesired));
  return ::RegDeleteKeyExA(ToWin(root), subKey, samDesired, reserved);
}

Status RegQueryInfoKeyA(HKEY key, DWORD* subKeys, DWORD* values) {
  ::DWORD keyCount = 0;
  ::DWORD valueCount = 0;
  const Status status = ::RegQueryInfoKeyA(ToWin(key), nullptr, nullptr, nullptr, &keyCount, nullptr, nullptr,
                                           &valueCount, nullptr, nullptr, nullptr, nullptr);
  if (subKeys) *subKeys = keyCount;
  if (values) *values = valueCount;
  return status;
}

}  // namespace plat
