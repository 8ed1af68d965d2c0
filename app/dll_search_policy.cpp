#include "app/dll_search_policy.h"

#include "platform/app_process.h"

namespace app {

void RestrictDllLoading() {
  // Later DLL loads search the system folder only; where the system lacks
  // that, at least the current folder is taken out of the search.
  if (!plat::SetDefaultDllDirectories(plat::LOAD_LIBRARY_SEARCH_SYSTEM32)) plat::SetDllDirectoryA("");
}

}  // namespace app
