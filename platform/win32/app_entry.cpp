// The Windows entry of the installer program: hands the instance handle to
// the program's own entry routine.
#include "platform/app_entry.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return plat::AppMain(reinterpret_cast<plat::HINSTANCE>(instance));
}
