// The program's entry routine: the command-line modes when there are
// arguments, else the single-instance guard and the installer window.
#include "app/command_line.h"
#include "app/command_line_run.h"
#include "platform/app_entry.h"
#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/handle.h"

int plat::AppMain(plat::HINSTANCE instance) {
  // Arguments choose the command-line modes; without any the program is
  // the window alone.
  const char* arguments = app::SkipProgramName(plat::GetCommandLineA());
  if (*arguments) return app::RunWithArguments(instance, arguments);

  // The guard handle stays open for the whole run; process exit closes it.
  plat::HANDLE guard = plat::CreateMutexA(nullptr, plat::kTrue, app::kGuardName);
  if (plat::GetLastError() == static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS)) return 0;
  app::RunInstallerWindow(instance);
  if (guard) plat::ReleaseMutex(guard);
  return 0;
}
