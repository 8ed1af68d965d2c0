#include "platform/handle.h"

#include <windows.h>

#include "platform/trace_record.h"

namespace plat {

BOOL CloseHandle(HANDLE object) {
  PLAT_TRACE("CloseHandle");
  return ::CloseHandle(reinterpret_cast<::HANDLE>(object)) ? kTrue : kFalse;
}

DWORD GetLastError() { return ::GetLastError(); }

}  // namespace plat
