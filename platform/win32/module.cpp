#include "platform/module.h"

#include <windows.h>

#include "platform/trace_record.h"

namespace plat {

HMODULE GetModuleHandleA(const char* moduleName) {
  PLAT_TRACE("GetModuleHandleA", .Text(moduleName));
  return reinterpret_cast<HMODULE>(::GetModuleHandleA(moduleName));
}

}  // namespace plat
