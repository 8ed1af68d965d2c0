// After an installation that wrote anything: the record of what it wrote
// (added to what earlier installations recorded), the installer's copy
// beside it, and the entry in Windows' list of installed programs.
#pragma once

#include <string>

#include "app/uninstall_record.h"
#include "install/install_outcome.h"
#include "platform/module.h"

namespace app {

// installFolder ends with a backslash; folderCreated says whether this
// installation created it. Failures are logged; they never change the
// installation's outcome.
void RegisterInstallation(plat::HMODULE program, const install::InstallOutcome& outcome, const char* installFolder,
                          bool folderCreated);

// A preset value write of the outcome as a record entry: its key and name
// under the root, in the view it was written (the program's own where none
// was named); false when it has no key and name.
bool ValueEntry(const install::PresetValueWrite& write, RecordEntry* entry);

}  // namespace app
