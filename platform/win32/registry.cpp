#include "platform/registry.h"

#include "platform/trace_record.h"
#include "platform/win32/handles.h"

namespace plat {

using win32::FromWin;
using win32::ToWin;

namespace {

// Gives a value read's type and size to the caller and terminates the bytes
// read (data[*cbData], which the caller's buffer holds: see registry.h).
Status HandBackValue(Status status, ::DWORD winType, ::DWORD size, DWORD* type, BYTE* data, DWORD* cbData) {
  if (type) *type = winType;
  if (cbData) *cbData = size;
  if (status == ERROR_SUCCESS && data && cbData) data[size] = 0;
  return status;
}

}  // namespace

Status RegOpenKeyExA(HKEY root, const char* subKey, DWORD options, DWORD samDesired, HKEY* result) {
  PLAT_TRACE("RegOpenKeyExA", .Key(root).Text(subKey).Number(options).Hex(samDesired));
  ::HKEY opened = nullptr;
  const Status status = ::RegOpenKeyExA(ToWin(root), subKey, options, samDesired, &opened);
  *result = status == ERROR_SUCCESS ? FromWin(opened) : nullptr;
  return status;
}

Status RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* cbData) {
  PLAT_TRACE("RegQueryValueExA", .Key(key).Text(valueName).Number(cbData ? *cbData : 0));
  ::DWORD winType = 0;
  ::DWORD size = cbData ? *cbData : 0;
  const Status status = ::RegQueryValueExA(ToWin(key), valueName, reinterpret_cast<::LPDWORD>(reserved),
                                           &winType, data, cbData ? &size : nullptr);
  return HandBackValue(status, winType, size, type, data, cbData);
}

Status RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* cchValueName, DWORD* reserved,
                     DWORD* type, BYTE* data, DWORD* cbData) {
  PLAT_TRACE("RegEnumValueA", .Key(key).Number(index).Number(*cchValueName).Number(cbData ? *cbData : 0));
  ::DWORD nameLength = *cchValueName;
  ::DWORD winType = 0;
  ::DWORD size = cbData ? *cbData : 0;
  const Status status = ::RegEnumValueA(ToWin(key), index, valueName, &nameLength,
                                        reinterpret_cast<::LPDWORD>(reserved), &winType, data,
                                        cbData ? &size : nullptr);
  *cchValueName = nameLength;
  return HandBackValue(status, winType, size, type, data, cbData);
}

Status RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* cchName, DWORD* reserved,
                     char* className, DWORD* cchClassName, FILETIME* lastWriteTime) {
  PLAT_TRACE("RegEnumKeyExA", .Key(key).Number(index).Number(*cchName));
  ::DWORD nameLength = *cchName;
  ::DWORD classLength = cchClassName ? *cchClassName : 0;
  ::FILETIME written{};
  const Status status =
      ::RegEnumKeyExA(ToWin(key), index, name, &nameLength, reinterpret_cast<::LPDWORD>(reserved),
                      className, cchClassName ? &classLength : nullptr, &written);
  *cchName = nameLength;
  if (cchClassName) *cchClassName = classLength;
  if (lastWriteTime) {
    lastWriteTime->dwLowDateTime = written.dwLowDateTime;
    lastWriteTime->dwHighDateTime = written.dwHighDateTime;
  }
  return status;
}

Status RegCloseKey(HKEY key) {
  PLAT_TRACE("RegCloseKey", .Key(key));
  return ::RegCloseKey(ToWin(key));
}

}  // namespace plat
