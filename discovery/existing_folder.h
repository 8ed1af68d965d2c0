// Folders and files that a search names exactly: unlike a value read from an
// editor's key, such a folder counts only when it exists as named, never a
// parent of it that the probe would fall back to.
#pragma once

#include "discovery/candidate_list.h"

namespace discovery {

// Whether base\name is an existing file.
bool FileExists(const char* base, const char* name);

// Hands base\name to AddCandidate when that folder exists itself.
void AddExistingFolder(const char* base, const char* name, const Finding& finding);

}  // namespace discovery
