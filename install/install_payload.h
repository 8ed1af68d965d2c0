// The whole installation of the payload: every type-3000 resource of the
// program, in the order of its resource table, through InstallResource; then
// of each plug-in of the architecture folders the build that the host loads
// (plugin_builds.h).
#pragma once

#include "discovery/pe_machine.h"
#include "install/install_outcome.h"
#include "platform/module.h"

namespace install {

// Before the call, InstallPath holds the target folder (with its trailing
// backslash, the folder existing) and the SkipList the deselected
// components. `hostMachines` are the machines whose plug-ins the host loads
// (none: no build is written). Returns what was done; outcome.HasFailure()
// tells whether to report failure instead of completion, and
// outcome.NoLoadablePlugin() whether the host got none of the plug-ins.
InstallOutcome InstallPayload(plat::HMODULE program, discovery::MachineSet hostMachines = discovery::kMachinesUnknown);

}  // namespace install
