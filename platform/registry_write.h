// Registry writes, under their Windows names and argument orders; keys are
// closed with RegCloseKey (registry.h).
#pragma once

#include "platform/registry.h"
#include "platform/types.h"

namespace plat {

#ifndef REG_OPTION_NON_VOLATILE
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
#endif
#ifndef REG_CREATED_NEW_KEY
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
#endif
#ifndef REG_OPENED_EXISTING_KEY
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
#endif

// Opens the key, creating the missing levels. No security attributes are
// used (always null).
Status RegCreateKeyExA(HKEY root, const char* subKey, DWORD reserved, const char* className, DWORD options,
                       DWORD samDesired, void* securityAttributes, HKEY* result, DWORD* disposition);

Status RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD cbData);

}  // namespace plat
