// The whole installation of the payload: every type-3000 resource of the
// program, in the order of its resource table, through InstallResource.
#pragma once

#include "install/install_outcome.h"
#include "platform/module.h"

namespace install {

// Before the call, InstallPath holds the target folder (with its trailing
// backslash, the folder existing) and the SkipList the deselected
// components. Returns what was done; outcome.HasFailure() tells whether to
// report failure instead of completion.
InstallOutcome InstallPayload(plat::HMODULE program);

}  // namespace install
