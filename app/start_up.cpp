// The program's entry routine: the single-instance guard, the surface, the
// modal installer dialog and the teardown.
#include <new>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "platform/app_dialog.h"
#include "platform/app_entry.h"
#include "platform/app_process.h"
#include "platform/handle.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_context.h"
#include "skin/skin_surface.h"

namespace {

// Shared by every process of the same log-on: only its existence counts.
// Every build of the installer, whatever its payload, takes this same name,
// so a second installer started while one runs goes away whichever plug-in
// it carries: two of them would write the same editors' folders and preset
// values at once. No "Global\" prefix: the guard is per log-on session.
constexpr char kGuardName[] = " ";

}  // namespace

int plat::AppMain(plat::HINSTANCE instance) {
  // The guard handle stays open for the whole run; process exit closes it.
  plat::HANDLE guard = plat::CreateMutexA(nullptr, plat::kTrue, kGuardName);
  if (plat::GetLastError() == static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS)) return 0;

  app::Instance = instance;
  app::Surface = new (std::nothrow) skin::SkinSurface(&skin::TheSkinContext, instance);

  // Without a surface the window could draw nothing: that counts as a
  // dialog that can't be created.
  const plat::INT_PTR result =
      app::Surface ? plat::DialogBoxParamA(instance, IDD_MAIN_NAME, nullptr, app::InstallerDialogProc, 0) : -1;
  // The one failure the program ever reports, and the program carries no
  // translated texts: one letter says something went wrong, and the caption
  // is left to the system's default ("Error").
  if (result != 0) plat::MessageBoxA(nullptr, "E", nullptr, plat::MB_OK);

  delete app::Surface;
  app::Surface = nullptr;
  if (guard) plat::ReleaseMutex(guard);
  return 0;
}
