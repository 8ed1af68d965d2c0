// The settings-file scan over arbitrary bytes: the file is written under a
// mapped drive and scanned; whatever it lists must be in the list's form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "platform/portable/machine.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

// Drives C: and D: with a few folders that records may name, made once.
std::filesystem::path MachineRoot() {
  static const std::filesystem::path root =
      MakeFuzzMachine("painter-fuzz", {"c/Painter", "d/Plugins", "d/Quillmar", "d/A/B"});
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
