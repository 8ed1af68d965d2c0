#include "app/file_in_use.h"

#include <vector>

#include "app/uninstall_places.h"
#include "platform/app_dialog.h"
#include "platform/file_holders.h"

namespace app {

std::string InUseText(const char* path) {
  const std::vector<std::string> programs = plat::ProgramsHoldingFile(path);
  std::string names;
  for (const std::string& program : programs) names += (names.empty() ? "" : ", ") + program;
  return std::string(path) + " is in use by " + (names.empty() ? "another program" : names) + ".";
}

bool UserRetriesHeldFile(plat::HWND owner, const char* path) {
  const std::string text = InUseText(path) + " Close it and choose Retry.";
  return plat::MessageBoxA(owner, text.c_str(), kDisplayName, plat::MB_RETRYCANCEL | plat::MB_ICONWARNING) ==
         plat::IDRETRY;
}

}  // namespace app
