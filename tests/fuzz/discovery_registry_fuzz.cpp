// The whole discovery over arbitrary registries: the input is loaded as a
// .reg file and, when the loader takes it, the five vendor walks and the
// three application lookups run over it. Deep keys, long names, odd data and
// every value type must leave every buffer intact (ASan) and the list within
// its rules: at most 20 entries, each an existing folder of the fuzz drive
// in capitalised form ending with a backslash, each distinct, the maker
// subfolder wanted unless the folder names igrafx. The seeds are machines
// whose folders exist on the fuzz drive; a run in which no input gave a
// non-empty list checked nothing and fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "platform/portable/machine.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// How many inputs gave a non-empty list: reported, and required, at the end.
std::size_t inputs = 0;
std::size_t nonEmptyLists = 0;

void ReportListsAtExit() {
  std::fprintf(stderr, "discovery_registry: %zu of %zu loaded inputs gave a non-empty list\n", nonEmptyLists,
               inputs);
  if (nonEmptyLists == 0) std::_Exit(1);
}

// The invariants of one filled entry.
void CheckEntry(const discovery::FolderCandidate& candidate, std::size_t length) {
  const char* path = candidate.path;
  Check(length >= 4 && path[1] == ':' && path[2] == '\\' && path[length - 1] == '\\');
  std::string host;
  Check(plat::portable::ResolveExisting(path, &host));
  char capitalised[discovery::kPathBufferSize];
  std::memcpy(capitalised, path, length + 1);
  discovery::CapitaliseWords(capitalised);
  Check(std::strcmp(capitalised, path) == 0);
  char lower[discovery::kPathBufferSize];
  discovery::CopyLowerCaseAscii(path, lower, sizeof lower);
  Check(candidate.makerSubfolder == (std::strstr(lower, "igrafx") ? 0 : 1));
}

// Drive C: with folders that the fuzzer's paths can reach, made once.
void PrepareMachine() {
  static const std::filesystem::path root =
      MakeFuzzMachine("registry-fuzz", {"c/Ed/Plug-ins/Quillmar", "c/Ed/plugin", "c/Apps/igrafx/Plugins", "c/P"});
  static const bool reporting = std::atexit(ReportListsAtExit) == 0;
  Check(reporting);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareMachine();
  plat::portable::ResetRegistry();
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!plat::portable::LoadRegText(text, "fuzz.reg", &error)) return 0;
  ++inputs;

  discovery::InitCandidateList();
  discovery::DiscoverPluginFolders();

  std::size_t filled = 0;
  for (const auto& candidate : discovery::CandidateList) {
    const std::size_t length = ::strnlen(candidate.path, discovery::kPathBufferSize);
    Check(length < discovery::kPathBufferSize);
    if (length == 0) break;
    CheckEntry(candidate, length);
    for (std::size_t earlier = 0; earlier < filled; ++earlier) {
      Check(std::strcmp(discovery::CandidateList[earlier].path, candidate.path) != 0);
    }
    ++filled;
  }
  if (filled > 0) ++nonEmptyLists;
  // The filled entries form a prefix of the table.
  for (std::size_t i = filled; i < discovery::CandidateList.size(); ++i) {
    Check(discovery::CandidateList[i].path[0] == '\0');
  }
  plat::portable::ResetRegistry();
  return 0;
}
