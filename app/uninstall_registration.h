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

// A value text of the outcome ("HKEY_CURRENT_USER\Software\...\Name") as a
// record entry in the given view; false when it has no key and name.
bool ValueEntry(const std::string& valueText, int view, RecordEntry* entry);

}  // namespace app
