// The program's own module (its instance handle), through which its
// resources are reached.
#pragma once

#include "platform/types.h"

namespace plat {

// Modules are opaque handles; an instance handle is the same thing.
struct Module;
using HMODULE = Module*;
using HINSTANCE = HMODULE;

// GetModuleHandleA(nullptr) gives the program's own module.
HMODULE GetModuleHandleA(const char* moduleName);

}  // namespace plat
