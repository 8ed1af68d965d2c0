#include "platform/win32/system_library.h"

#include <cstring>

namespace plat::win32 {

// Where the system knows LOAD_LIBRARY_SEARCH_SYSTEM32 it applies to the DLL's
// own imports too; elsewhere the full path is the best a program can do.
::HMODULE LoadSystemLibrary(const char* name) {
  if (::HMODULE module = ::LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  char path[MAX_PATH + 32];
  const UINT length = ::GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::strcat(path, "\\");
  std::strncat(path, name, 31);
  return ::LoadLibraryA(path);
}

// The shell's picker and its handlers are COM objects.
void EnterComApartment() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  using Initialise = HRESULT(WINAPI*)(void*, DWORD);
  if (auto initialise = SystemFunction<Initialise>("ole32.dll", "CoInitializeEx")) {
    initialise(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  }
}

}  // namespace plat::win32
