#include "tests/unit/platform/test_drive.h"

#ifdef _WIN32

bool PrepareTestDriveC() { return true; }

#else

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/portable/machine.h"

bool PrepareTestDriveC() {
  std::string pattern = (std::filesystem::temp_directory_path() / "drive-c.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return false;
  plat::portable::MapDrive('C', pattern);
  return true;
}

#endif
