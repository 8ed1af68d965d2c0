// The program's own resources: enumeration, finding, sizing and loading,
// under their Windows names and argument orders.
#pragma once

#include <cstdint>

#include "platform/module.h"
#include "platform/types.h"

namespace plat {

using LONG_PTR = std::intptr_t;

// A found resource.
struct ResourceInfo;
using HRSRC = ResourceInfo*;

// A loaded resource: as in 32- and 64-bit Windows, the address of its bytes,
// which stay in place for the life of the module.
using HGLOBAL = const void*;

// Resource types and names are either text or a small number carried in the
// pointer (MAKEINTRESOURCEA).
inline const char* MakeIntResourceA(WORD id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id));
}
inline bool IsIntResource(const char* name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

// Called once per resource name of a type; returning kFalse ends the
// enumeration. The name is the enumerator's own copy, valid during the call.
using ENUMRESNAMEPROCA = BOOL (*)(HMODULE module, const char* type, char* name, LONG_PTR param);

// Named resources come first, sorted by name as the resource table stores
// them (capitals, ordered by character code), then numbered ones by number.
BOOL EnumResourceNamesA(HMODULE module, const char* type, ENUMRESNAMEPROCA enumFunc, LONG_PTR param);

// Names are matched without regard to case; "#123" stands for number 123.
HRSRC FindResourceA(HMODULE module, const char* name, const char* type);

// The size in bytes, 0 on failure.
DWORD SizeofResource(HMODULE module, HRSRC resource);

// The address of the resource's bytes, or null.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);

}  // namespace plat
