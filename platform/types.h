// The project's own small types for the platform seam. They mirror the
// Windows types by size and meaning, so a reader who knows the Windows API
// recognises every call, while code outside platform/win32/ never sees
// <windows.h>.
#pragma once

#include <cstdint>

namespace plat {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using Status = LONG;  // 0 = success, otherwise the system's error code

inline constexpr BOOL kTrue = 1;
inline constexpr BOOL kFalse = 0;

// Registry keys are opaque handles. The predefined roots carry the values
// Windows gives them (sign-extended on 64-bit), so a handle passes through
// the win32 backend unchanged.
struct RegistryKey;
using HKEY = RegistryKey*;

inline HKEY PredefinedKey(std::uint32_t value) {
  return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(value)));
}
#ifndef HKEY_CLASSES_ROOT
inline const HKEY HKEY_CLASSES_ROOT = PredefinedKey(0x80000000u);
#endif
#ifndef HKEY_CURRENT_USER
inline const HKEY HKEY_CURRENT_USER = PredefinedKey(0x80000001u);
#endif
#ifndef HKEY_LOCAL_MACHINE
inline const HKEY HKEY_LOCAL_MACHINE = PredefinedKey(0x80000002u);
#endif
#ifndef HKEY_USERS
inline const HKEY HKEY_USERS = PredefinedKey(0x80000003u);
#endif

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// Where <windows.h> is in scope (the win32 backend) its macros of the same
// names and values stand in for these.

// Status codes used by the seam (the values of Windows' winerror.h).
#ifndef ERROR_SUCCESS
inline constexpr Status ERROR_SUCCESS = 0;
#endif
#ifndef ERROR_FILE_NOT_FOUND
inline constexpr Status ERROR_FILE_NOT_FOUND = 2;
#endif
#ifndef ERROR_PATH_NOT_FOUND
inline constexpr Status ERROR_PATH_NOT_FOUND = 3;
#endif
#ifndef ERROR_ACCESS_DENIED
inline constexpr Status ERROR_ACCESS_DENIED = 5;
#endif
#ifndef ERROR_INVALID_HANDLE
inline constexpr Status ERROR_INVALID_HANDLE = 6;
#endif
#ifndef ERROR_INVALID_PARAMETER
inline constexpr Status ERROR_INVALID_PARAMETER = 87;
#endif
#ifndef ERROR_MORE_DATA
inline constexpr Status ERROR_MORE_DATA = 234;
#endif
#ifndef ERROR_NO_MORE_ITEMS
inline constexpr Status ERROR_NO_MORE_ITEMS = 259;
#endif
#ifndef ERROR_ALREADY_EXISTS
inline constexpr Status ERROR_ALREADY_EXISTS = 183;
#endif

// Whether a file call's error (GetLastError) says that the file, or a folder
// on its path, is not there.
inline bool IsNotFoundError(DWORD error) {
  return error == static_cast<DWORD>(ERROR_FILE_NOT_FOUND) || error == static_cast<DWORD>(ERROR_PATH_NOT_FOUND);
}

// Registry value types.
#ifndef REG_NONE
inline constexpr DWORD REG_NONE = 0;
#endif
#ifndef REG_SZ
inline constexpr DWORD REG_SZ = 1;
#endif
#ifndef REG_EXPAND_SZ
inline constexpr DWORD REG_EXPAND_SZ = 2;
#endif
#ifndef REG_BINARY
inline constexpr DWORD REG_BINARY = 3;
#endif
#ifndef REG_DWORD
inline constexpr DWORD REG_DWORD = 4;
#endif
#ifndef REG_MULTI_SZ
inline constexpr DWORD REG_MULTI_SZ = 7;
#endif
#ifndef REG_QWORD
inline constexpr DWORD REG_QWORD = 11;
#endif

// Registry access rights.
#ifndef KEY_READ
inline constexpr DWORD KEY_READ = 0x20019;
#endif
#ifndef KEY_SET_VALUE
inline constexpr DWORD KEY_SET_VALUE = 0x0002;
#endif
#ifndef KEY_ALL_ACCESS
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
#endif

}  // namespace plat
