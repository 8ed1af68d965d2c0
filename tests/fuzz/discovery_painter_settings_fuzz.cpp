// The settings-file scan over arbitrary bytes: the file is written under a
// mapped drive and scanned; whatever it lists must be in the list's form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "platform/portable/machine.h"

namespace {

// Drives C: and D: in a temporary folder, with a few folders that records
// may name, made once per process.
std::filesystem::path MachineRoot() {
  static const std::filesystem::path root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "painter-fuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path path = pattern;
    static std::string made;
    made = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    for (const char* folder : {"c/Painter", "d/Plugins", "d/Quillmar", "d/A/B"}) {
      std::filesystem::create_directories(path / folder);
    }
    plat::portable::MapDrive('C', (path / "c").string());
    plat::portable::MapDrive('D', (path / "d").string());
    return path;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = MachineRoot() / "c/Painter/painter.set";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  discovery::InitCandidateList();
  discovery::ScanPainterSettings("C:\\Painter\\painter.set");

  // At most one folder, in the list's form: a drive path ending with a backslash.
  for (std::size_t i = 0; i < discovery::kCandidateCount; ++i) {
    const char* path = discovery::CandidateList[i].path;
    const std::size_t length = strnlen(path, sizeof discovery::CandidateList[i].path);
    if (length == sizeof discovery::CandidateList[i].path) std::abort();
    if (length == 0) continue;
    if (i > 0 || length < 3 || path[1] != ':' || path[length - 1] != '\\' || length > 250) std::abort();
  }
  return 0;
}
