// The machines of an editor whose program isn't known, guessed from where
// its folder was found: a key in the 32-bit registry view, or a folder under
// Program Files (x86), is a 32-bit editor's.
#pragma once

#include "discovery/candidate_list.h"
#include "platform/registry_view.h"

namespace discovery {

// x86 for a key read in the 32-bit view (explicitly: on 32-bit Windows, with
// its one view, nothing is guessed).
void GuessMachinesFromView(plat::RegistryView view, Finding* finding);

// Every listed candidate without machines that lies under the Program Files
// (x86) folder (as the 64-bit registry view names it) gets x86.
void GuessMachinesFromProgramFilesX86();

}  // namespace discovery
