#include "tests/unit/platform/test_drive.h"

#ifdef _WIN32

bool PrepareTestDriveC() { return true; }

#else

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/portable/machine.h"

namespace {

// The host folders made for drive C:, removed when the test program ends.
std::string& MadeFolders() {
  static std::string folders;
  return folders;
}

}  // namespace

bool PrepareTestDriveC() {
  std::string pattern = (std::filesystem::temp_directory_path() / "drive-c.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return false;
  if (MadeFolders().empty()) {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(MadeFolders(), ignored);
    });
  }
  if (!MadeFolders().empty()) std::filesystem::remove_all(MadeFolders());
  MadeFolders() = pattern;
  plat::portable::MapDrive('C', pattern);
  return true;
}

#endif
