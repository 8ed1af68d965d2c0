// One installation into InstallPath, shared by the window and the unattended
// mode: the folder made sure of, the deselected components left out, the
// payload written, everything logged and recorded for the uninstaller.
#pragma once

#include <cstddef>

#include "install/install_outcome.h"
#include "platform/module.h"
#include "platform/gdi_types.h"

namespace app {

// NoLoadablePlugin: the payload has plug-in builds, and the host loads none
// of them (the top-level files and presets were installed); it is said
// whatever else failed.
enum class RunResult { Installed, InstalledWithFailures, NoLoadablePlugin, FolderUnusable };

// InstallPath holds the target folder (ending with a backslash). Enters the
// folder or creates it (one level); when it can do neither nothing else
// happens. Then puts the skipped components' names into the SkipList and
// installs the payload, with the builds of the plug-ins for the machines of
// the folder's host (host_machines.h). A file that another program holds so that it can't
// be replaced is named in a box owned by `window`, which lets the user close
// that program and retry; without a window (unattended) only the log names
// the program.
RunResult InstallIntoInstallPath(plat::HMODULE program, const char* const* skipNames, std::size_t skipCount,
                                 plat::HWND window);

}  // namespace app
