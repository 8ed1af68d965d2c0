#include "app/file_in_use.h"

#include <vector>

#include "platform/file_holders.h"

namespace app {

std::string InUseText(const char* path) {
  const std::vector<std::string> programs = plat::ProgramsHoldingFile(path);
  std::string names;
  for (const std::string& program : programs) names += (names.empty() ? "" : ", ") + program;
  return std::string(path) + " is in use by " + (names.empty() ? "another program" : names) + ".";
}

}  // namespace app
