// Registry reads, under their Windows names and argument orders.
//
// Text terminations: after a successful RegQueryValueExA or RegEnumValueA the
// seam writes a NUL right after the bytes returned (data[*cbData]), so an
// unterminated REG_SZ can never be over-read. The data buffer must therefore
// hold at least one byte more than the capacity given in *cbData; the callers'
// 400-byte buffers give the registry 256.
#pragma once

#include "platform/types.h"

namespace plat {

Status RegOpenKeyExA(HKEY root, const char* subKey, DWORD options, DWORD samDesired, HKEY* result);

Status RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* cbData);

Status RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* cchValueName, DWORD* reserved,
                     DWORD* type, BYTE* data, DWORD* cbData);

Status RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* cchName, DWORD* reserved,
                     char* className, DWORD* cchClassName, FILETIME* lastWriteTime);

Status RegCloseKey(HKEY key);

}  // namespace plat
