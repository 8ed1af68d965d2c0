// The candidate plug-in folders that discovery has found, in the order found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "discovery/path_buffer.h"
#include "discovery/pe_machine.h"

namespace discovery {

// How sure a candidate's machines are: said by its editor's program (or a
// fact of the editor) beats guessed from where the folder was found.
enum class MachinesBasis : std::uint8_t { None, Location, Editor };

inline constexpr std::size_t kFoundByCapacity = 96;

struct FolderCandidate {
  char path[kPathBufferSize];    // empty (first byte NUL): an empty entry
  std::int32_t makerSubfolder;   // 1: install into "Quillmar\" below path
  MachineSet machines;           // the plug-in builds its editor loads; 0: not known
  MachinesBasis machinesBasis;   // what `machines` rests on
  const char* machinesReason;    // why, in words (static text); null: not known
  char foundBy[kFoundByCapacity];  // the search that listed it, in words
};

// What a search knows about a folder it hands to AddCandidate.
struct Finding {
  const char* foundBy = "";        // the search, in words (within kFoundByCapacity)
  MachineSet machines = kMachinesUnknown;
  MachinesBasis machinesBasis = MachinesBasis::None;
  const char* machinesReason = nullptr;
  bool makerSubfolder = true;      // false: the editor doesn't look into subfolders
};

inline constexpr std::size_t kCandidateCount = 20;

// The process-wide list. Filled entries form a prefix of the table; the first
// empty entry ends the list. At program start every entry is empty with
// makerSubfolder 1 and no machines known.
extern std::array<FolderCandidate, kCandidateCount> CandidateList;

// Empties every entry: makerSubfolder 1, no machines, no search named.
void InitCandidateList();

// Where the folder texts being added come from: the machine's keys, files
// and file types, or the current user's own keys (HKEY_CURRENT_USER) and
// profile folders and files, which a standard user can set to anything. Machine unless a CurrentUserSource is
// alive.
class CurrentUserSource {
 public:
  CurrentUserSource();
  ~CurrentUserSource();
  CurrentUserSource(const CurrentUserSource&) = delete;
  CurrentUserSource& operator=(const CurrentUserSource&) = delete;
};

// Whether only the current user's keys named the entry at `index` (no
// machine source named the same folder).
bool NamedOnlyByCurrentUser(std::size_t index);

// Probes the folder text (a buffer of `capacity` bytes that this may change),
// brings it into the list's normal form (lower case, an existing maker folder
// cut off, trailing backslash, capitalised words) and appends it unless it is
// listed already or the list is full. A folder whose text contains "igrafx"
// gets makerSubfolder 0, as does every folder of a finding that says so.
// A folder listed already keeps its place and its search, but takes the
// finding's machines when they rest on more (the editor's program rather
// than a guess from the place). Reports nothing.
void AddCandidate(char* folder, std::size_t capacity, const Finding& finding = {});

}  // namespace discovery
