// Functions of system DLLs that the program doesn't import, loaded at run
// time from the system folder only; and the thread's COM apartment, which
// the shell's objects need.
#pragma once

#include <windows.h>

namespace plat::win32 {

// A DLL of the system folder, never one found beside the program or in the
// current folder.
::HMODULE LoadSystemLibrary(const char* name);

template <typename Function>
Function SystemFunction(const char* library, const char* name) {
  ::HMODULE module = ::GetModuleHandleA(library);
  if (!module) module = LoadSystemLibrary(library);
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Enters the thread's apartment once, before the first shell call.
void EnterComApartment();

}  // namespace plat::win32
