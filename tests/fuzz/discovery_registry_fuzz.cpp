// The whole discovery over arbitrary registries: the input is loaded as a
// .reg file and, when the loader takes it, the five vendor walks and the
// three application lookups run over it. Deep keys, long names, odd data and
// every value type must leave every buffer intact (ASan) and the list within
// its rules: at most 20 entries, each ending with a backslash, each distinct.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"
#include "platform/portable/machine.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Drive C: with folders that the fuzzer's paths can reach, made once.
void PrepareMachine() {
  static const std::filesystem::path root =
      MakeFuzzMachine("registry-fuzz", {"c/Ed/Plug-ins/Quillmar", "c/Ed/plugin", "c/Apps/igrafx/Plugins", "c/P"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareMachine();
  plat::portable::ResetRegistry();
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!plat::portable::LoadRegText(text, "fuzz.reg", &error)) return 0;

  discovery::InitCandidateList();
  discovery::DiscoverPluginFolders();

  std::size_t filled = 0;
  for (const auto& candidate : discovery::CandidateList) {
    const std::size_t length = ::strnlen(candidate.path, discovery::kPathBufferSize);
    Check(length < discovery::kPathBufferSize);
    if (length == 0) break;
    Check(candidate.path[length - 1] == '\\');
    for (std::size_t earlier = 0; earlier < filled; ++earlier) {
      Check(std::strcmp(discovery::CandidateList[earlier].path, candidate.path) != 0);
    }
    ++filled;
  }
  // The filled entries form a prefix of the table.
  for (std::size_t i = filled; i < discovery::CandidateList.size(); ++i) {
    Check(discovery::CandidateList[i].path[0] == '\0');
  }
  plat::portable::ResetRegistry();
  return 0;
}
