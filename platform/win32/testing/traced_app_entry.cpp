// The Windows entry of the end-to-end tests' traced twin of the installer,
// linked in place of the program's own (platform/win32/app_entry.cpp): the
// whole run is recorded and written, one call a line, to the file that the
// environment variable INSTALLER_TRACE_FILE names. INSTALLER_HOLDING_PROGRAM
// names the program that the Restart Manager is taken to name when the real
// one names none (Wine's names none).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app_entry.h"
#include "platform/file_holders.h"
#include "platform/trace.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (const char* holder = std::getenv("INSTALLER_HOLDING_PROGRAM")) plat::ScriptHoldingProgram(holder);
  plat::trace::Start();
  const int status = plat::AppMain(reinterpret_cast<plat::HINSTANCE>(instance));
  const char* path = std::getenv("INSTALLER_TRACE_FILE");
  if (std::FILE* file = path ? std::fopen(path, "w") : nullptr) {
    for (const std::string& line : plat::trace::Stop()) std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
  return status;
}
