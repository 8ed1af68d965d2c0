// The registry views of 64-bit Windows. There, HKEY_LOCAL_MACHINE\SOFTWARE
// has two views: the 64-bit programs' and the 32-bit programs' (kept under
// SOFTWARE\WOW6432Node). A program sees its own view unless it asks for the
// other with KEY_WOW64_64KEY or KEY_WOW64_32KEY; the keys Windows shares
// between the views (HKEY_CURRENT_USER\Software, the file types of
// HKEY_CLASSES_ROOT, HKEY_USERS) look the same from both. 32-bit Windows has
// one view and ignores both flags.
#pragma once

#include "platform/types.h"

namespace plat {

#ifndef KEY_WOW64_64KEY
inline constexpr DWORD KEY_WOW64_64KEY = 0x0100;
#endif
#ifndef KEY_WOW64_32KEY
inline constexpr DWORD KEY_WOW64_32KEY = 0x0200;
#endif

// Which view a key was opened in: Default is the program's own without
// naming it (on 32-bit Windows, the one view there is).
enum class RegistryView { Default, View64, View32 };

// The access flag that names the view (0 for Default).
inline DWORD ViewAccess(RegistryView view) {
  switch (view) {
    case RegistryView::View64: return KEY_WOW64_64KEY;
    case RegistryView::View32: return KEY_WOW64_32KEY;
    case RegistryView::Default: break;
  }
  return 0;
}

// "64-bit view", "32-bit view", or "" for Default.
inline const char* ViewName(RegistryView view) {
  switch (view) {
    case RegistryView::View64: return "64-bit view";
    case RegistryView::View32: return "32-bit view";
    case RegistryView::Default: break;
  }
  return "";
}

// The views this program reads and writes the per-view keys in, in order:
// its own view first, then the other. On 32-bit Windows: Default alone.
struct RegistryViews {
  RegistryView views[2];
  int count;

  const RegistryView* begin() const { return views; }
  const RegistryView* end() const { return views + count; }
};

// Asks the system: a 64-bit program, or a 32-bit one on 64-bit Windows,
// has both views.
RegistryViews ProgramRegistryViews();

}  // namespace plat
