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
  entry.machinesBasis = MachinesBasis::None;
  entry.machinesReason = nullptr;
  entry.foundBy[0] = '\0';
}

void TakeMachines(FolderCandidate& entry, const Finding& finding) {
  if (finding.machines == kMachinesUnknown || finding.machinesBasis <= entry.machinesBasis) return;
  entry.machines = finding.machines;
  entry.machinesBasis = finding.machinesBasis;
  entry.machinesReason = finding.machinesReason;
}

bool currentUserSource = false;
// Per entry: whether a machine source named it.
std::array<bool, kCandidateCount> namedByMachine{};

}  // namespace

CurrentUserSource::CurrentUserSource() { currentUserSource = true; }
CurrentUserSource::~CurrentUserSource() { currentUserSource = false; }

bool NamedOnlyByCurrentUser(std::size_t index) {
  return index < kCandidateCount && CandidateList[index].path[0] != '\0' && !namedByMachine[index];
}

// Constant-initialised, so the list is empty before any other static
// initialisation runs.
constinit std::array<FolderCandidate, kCandidateCount> CandidateList = EmptyList();

void InitCandidateList() {
  for (auto& entry : CandidateList) SetEmpty(entry);
  namedByMachine.fill(false);
}

void AddCandidate(char* folder, std::size_t capacity, const Finding& finding) {
  // Checked on the text the probe settled on: that is what is offered and
  // recorded (the probe may have cut ".x" down to ".").
  if (!ProbeFolder(folder) || !IsPlainFolderText(folder)) return;
  LowerCaseAscii(folder);

  // An existing maker folder is cut off: the installation appends it again.
  // Only the first "quil" counts, and only right after a backslash.
  if (char* maker = FindText(folder, "quil"); maker && maker > folder) {
    const char saved = *maker;
    *maker = '\0';
    if (!EndsWithBackslash(folder)) *maker = saved;
  }
  const bool noMakerSubfolder = FindText(folder, "igrafx") != nullptr || !finding.makerSubfolder;

  // An entry always ends with a backslash; a text without room for one is not listed.
  if (!EnsureTrailingBackslash(folder, capacity)) return;
  CapitaliseWords(folder);

  for (std::size_t i = 0; i < kCandidateCount; ++i) {
    FolderCandidate& entry = CandidateList[i];
    if (entry.path[0] == '\0') {
      if (!CopyText(entry.path, sizeof entry.path, folder)) return;
      if (noMakerSubfolder) entry.makerSubfolder = 0;
      namedByMachine[i] = !currentUserSource;
      // (A longer text is left out: every search's words fit, DescribeKey's cut.)
      CopyText(entry.foundBy, sizeof entry.foundBy, finding.foundBy);
      TakeMachines(entry, finding);
      return;
    }
    if (std::strcmp(entry.path, folder) == 0) {
      namedByMachine[i] = namedByMachine[i] || !currentUserSource;
      TakeMachines(entry, finding);
      return;
    }
  }
}

}  // namespace discovery
