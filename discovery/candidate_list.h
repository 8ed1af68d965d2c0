// The candidate plug-in folders that discovery has found, in the order found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "discovery/path_buffer.h"
#include "discovery/pe_machine.h"

namespace discovery {

struct FolderCandidate {
  char path[kPathBufferSize];    // empty (first byte NUL): an empty entry
  std::int32_t makerSubfolder;   // 1: install into "Quillmar\" below path
  MachineSet machines;           // the plug-in builds its editor loads; 0: not known
};

inline constexpr std::size_t kCandidateCount = 20;

// The process-wide list. Filled entries form a prefix of the table; the first
// empty entry ends the list. At program start every entry is empty with
// makerSubfolder 1 and no machines known.
extern std::array<FolderCandidate, kCandidateCount> CandidateList;

// Empties every entry and sets its makerSubfolder to 1.
void InitCandidateList();

// Probes the folder text (a buffer of `capacity` bytes that this may change),
// brings it into the list's normal form (lower case, an existing maker folder
// cut off, trailing backslash, capitalised words) and appends it unless it is
// listed already or the list is full. A folder whose text contains "igrafx"
// gets makerSubfolder 0. Reports nothing.
void AddCandidate(char* folder, std::size_t capacity);

}  // namespace discovery
