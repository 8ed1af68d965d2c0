#include "platform/registry_view.h"

#include <windows.h>

namespace plat {

RegistryViews ProgramRegistryViews() {
#ifdef _WIN64
  // A 64-bit program runs on 64-bit Windows only.
  return RegistryViews{{RegistryView::View64, RegistryView::View32}, 2};
#else
  ::BOOL wow64 = FALSE;
  if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) {
    return RegistryViews{{RegistryView::View32, RegistryView::View64}, 2};
  }
  return RegistryViews{{RegistryView::Default, RegistryView::Default}, 1};
#endif
}

}  // namespace plat
