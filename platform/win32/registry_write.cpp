#include "platform/registry_write.h"

#include "platform/trace_record.h"
#include "platform/win32/handles.h"

namespace plat {

using win32::FromWin;
using win32::ToWin;

Status RegCreateKeyExA(HKEY root, const char* subKey, DWORD reserved, const char* className, DWORD options,
                       DWORD samDesired, void* securityAttributes, HKEY* result, DWORD* disposition) {
  PLAT_TRACE("RegCreateKeyExA", .Key(root).Text(subKey).Text(className).Number(options).Hex(samDesired));
  ::HKEY created = nullptr;
  ::DWORD winDisposition = 0;
  const Status status = ::RegCreateKeyExA(ToWin(root), subKey, reserved, const_cast<LPSTR>(className), options,
                                          samDesired, static_cast<LPSECURITY_ATTRIBUTES>(securityAttributes),
                                          &created, &winDisposition);
  *result = status == ERROR_SUCCESS ? FromWin(created) : nullptr;
  if (disposition) *disposition = winDisposition;
  return status;
}

Status RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD cbData) {
  PLAT_TRACE("RegSetValueExA", .Key(key).Text(valueName).Number(type).Number(cbData));
  return ::RegSetValueExA(ToWin(key), valueName, reserved, type, data, cbData);
}

}  // namespace plat
