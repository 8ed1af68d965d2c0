// The program started with arguments: usage, unattended installation,
// uninstall, or the window with a log.
#pragma once

#include "platform/module.h"

namespace app {

// Exit statuses of runs with arguments.
enum ExitStatus : int {
  kExitDone = 0,
  kExitWithFailures = 1,
  kExitBadCommandLine = 2,
  kExitNoTargetFolder = 3,
  kExitAnotherInstance = 4,
  // Installed, but the editor loads none of the payload's plug-in builds.
  kExitNoLoadablePlugin = 5,
};

// The window's run, as without arguments: the modal dialog and its
// teardown. Returns 0.
int RunInstallerWindow(plat::HINSTANCE instance);

// Runs what the arguments ask; returns the exit status.
int RunWithArguments(plat::HINSTANCE instance, const char* arguments);

}  // namespace app
