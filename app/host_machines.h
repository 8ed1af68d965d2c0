// The machines whose plug-ins the host of the chosen folder loads.
#pragma once

#include "discovery/pe_machine.h"

namespace app {

struct HostMachines {
  discovery::MachineSet machines;
  bool fromEditor;  // false: the editor's are not known, these are the system's own
};

// For InstallPath: the machines discovery found for the folder list's entry
// of that text; for a folder of no entry (a browsed one, /DIR naming another)
// or an editor of unknown architecture, the system's own (unknown when even
// that can't be told).
HostMachines MachinesOfInstallPath();

}  // namespace app
