// The DLL-planting test's control program: linked in place of the
// installer's DLL search policy (app/dll_search_policy.cpp), so that the same
// program loads DLLs by the ordinary search, and imports SHELL32 as a program
// without the installer's run-time loading would, so that SHELL32 and what it
// brings are loaded at start-up. The test shows that planted DLLs would then
// be loaded.
#include "app/dll_search_policy.h"

namespace app {

void RestrictDllLoading() {}

}  // namespace app

#ifdef __i386__
#define CONTROL_STDCALL __attribute__((stdcall))
#else
#define CONTROL_STDCALL
#endif

extern "C" __attribute__((dllimport)) CONTROL_STDCALL void* SHBrowseForFolderA(void*);
// Referenced, so that the linker keeps the import.
__attribute__((used)) void* const kShellImported = reinterpret_cast<void*>(&::SHBrowseForFolderA);
