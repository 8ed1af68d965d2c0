// The Windows entry of the installer program: hands the instance handle to
// the program's own entry routine.
#include "platform/app_entry.h"

#include <windows.h>

#ifdef INSTALLER_WRITES_TRACE
#include <cstdio>
#include <cstdlib>

#include "platform/trace.h"
#endif

#ifndef INSTALLER_WRITES_TRACE

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return plat::AppMain(reinterpret_cast<plat::HINSTANCE>(instance));
}

#else

// The end-to-end tests' traced twin of the program: the whole run is
// recorded and written, one call a line, to the file that the environment
// variable INSTALLER_TRACE_FILE names.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  plat::trace::Start();
  const int status = plat::AppMain(reinterpret_cast<plat::HINSTANCE>(instance));
  const char* path = std::getenv("INSTALLER_TRACE_FILE");
  if (std::FILE* file = path ? std::fopen(path, "w") : nullptr) {
    for (const std::string& line : plat::trace::Stop()) std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
  return status;
}

#endif
