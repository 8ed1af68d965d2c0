// The names of deselected components: payload resources whose normalised
// name contains one of them are not written.
#pragma once

#include <array>
#include <cstddef>

#include "discovery/candidate_list.h"

namespace install {

inline constexpr std::size_t kSkipListSize = 20;

// Entries are of the folder candidates' type: the name is the entry's text,
// and its flag is set to 1 and never used. An entry is free while its text
// is empty; used entries form an unbroken run from the first.
extern std::array<discovery::FolderCandidate, kSkipListSize> SkipList;

// Empties every entry (done at start-up, before the program's entry).
void InitSkipList();

// Copies the name into the first free entry; false, and the name is dropped,
// when all 20 are used, when it is empty, or when it doesn't fit an entry
// (a cut name would leave out more than the component).
bool AddSkipName(const char* name);

// The first SkipList name that occurs in the normalised name (a
// case-sensitive substring test), or null.
const char* FindSkipName(const char* normalisedName);

}  // namespace install
