// The program started with arguments: usage, unattended installation,
// uninstall, or the window with a log.
#pragma once

#include "platform/module.h"

namespace app {

// The single-instance guard: a named object shared by every process of the
// same log-on; only its existence counts. Every build of the installer,
// whatever its payload, takes this same name, so a second installer started
// while one runs goes away whichever plug-in it carries: two of them would
// write the same editors' folders and preset values at once. No "Global\"
// prefix: the guard is per log-on session.
inline constexpr char kGuardName[] = " ";

// Exit statuses of runs with arguments.
enum ExitStatus : int {
  kExitDone = 0,
  kExitWithFailures = 1,
  kExitBadCommandLine = 2,
  kExitNoTargetFolder = 3,
  kExitAnotherInstance = 4,
};

// The window's run, as without arguments: the modal dialog and its
// teardown. Returns 0.
int RunInstallerWindow(plat::HINSTANCE instance);

// Runs what the arguments ask; returns the exit status.
int RunWithArguments(plat::HINSTANCE instance, const char* arguments);

}  // namespace app
