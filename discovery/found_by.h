// The words that name the search which found a candidate (FolderCandidate::
// foundBy), as plugin-folders --why prints them.
#pragma once

#include "discovery/candidate_list.h"
#include "platform/registry_view.h"

namespace discovery {

// "SEARCH ROOT\KEY", followed by " (64-bit view)" or " (32-bit view)" when a
// view was named; cut to fit.
void DescribeKey(char (&text)[kFoundByCapacity], const char* search, const char* root, const char* keyPath,
                 plat::RegistryView view);

}  // namespace discovery
