// The program's entry routine: the command-line modes when there are
// arguments, else the single-instance guard and the installer window.
#include "app/command_line.h"
#include "app/command_line_run.h"
#include "app/instance_guard.h"
#include "platform/app_entry.h"
#include "platform/app_system.h"

int plat::AppMain(plat::HINSTANCE instance) {
  // Arguments choose the command-line modes; without any the program is
  // the window alone.
  const char* arguments = app::SkipProgramName(plat::GetCommandLineA());
  if (*arguments) return app::RunWithArguments(instance, arguments);

  const app::InstanceGuard guard;
  if (guard.AnotherInstanceRuns()) return 0;
  app::RunInstallerWindow(instance);
  return 0;
}
