#include "discovery/candidate_list.h"

#include <array>
#include <cstring>

#include "discovery/path_text.h"
#include "discovery/probe_folder.h"

namespace discovery {
namespace {

constexpr auto EmptyList() {
  std::array<FolderCandidate, kCandidateCount> list{};
  for (auto& entry : list) entry.makerSubfolder = 1;
  return list;
}

void SetEmpty(FolderCandidate& entry) {
  entry.path[0] = '\0';
  entry.makerSubfolder = 1;
  entry.machines = kMachinesUnknown;
}

}  // namespace

// Constant-initialised, so the list is empty before any other static
// initialisation runs.
constinit std::array<FolderCandidate, kCandidateCount> CandidateList = EmptyList();

void InitCandidateList() {
  for (auto& entry : CandidateList) SetEmpty(entry);
}

void AddCandidate(char* folder, std::size_t capacity) {
  if (!ProbeFolder(folder)) return;
  LowerCaseAscii(folder);

  // An existing maker folder is cut off: the installation appends it again.
  // Only the first "quil" counts, and only right after a backslash.
  if (char* maker = FindText(folder, "quil"); maker && maker > folder) {
    const char saved = *maker;
    *maker = '\0';
    if (!EndsWithBackslash(folder)) *maker = saved;
  }
  const bool noMakerSubfolder = FindText(folder, "igrafx") != nullptr;

  // An entry always ends with a backslash; a text without room for one is not listed.
  if (!EnsureTrailingBackslash(folder, capacity)) return;
  CapitaliseWords(folder);

  for (auto& entry : CandidateList) {
    if (entry.path[0] == '\0') {
      if (!CopyText(entry.path, sizeof entry.path, folder)) return;
      if (noMakerSubfolder) entry.makerSubfolder = 0;
      return;
    }
    if (std::strcmp(entry.path, folder) == 0) return;
  }
}

}  // namespace discovery
