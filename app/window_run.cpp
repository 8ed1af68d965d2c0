// The window's run: the surface, the modal installer dialog, the teardown.
#include <new>

#include "app/command_line_run.h"
#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "platform/app_dialog.h"
#include "platform/app_shell.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_context.h"
#include "skin/skin_surface.h"

namespace app {

int RunInstallerWindow(plat::HINSTANCE instance) {
  Instance = instance;
  Picker = &plat::ShellFolderPicker();
  Opener = &plat::ShellDocumentOpener();
  Surface = new (std::nothrow) skin::SkinSurface(&skin::TheSkinContext, instance);

  // Without a surface the window could draw nothing: that counts as a
  // dialog that can't be created.
  const plat::INT_PTR result =
      Surface ? plat::DialogBoxParamA(instance, IDD_MAIN_NAME, nullptr, InstallerDialogProc, 0) : -1;
  // The one failure the window ever reports, and the program carries no
  // translated texts: one letter says something went wrong, and the caption
  // is left to the system's default ("Error").
  if (result != 0) plat::MessageBoxA(nullptr, "E", nullptr, plat::MB_OK);

  delete Surface;
  Surface = nullptr;
  return 0;
}

}  // namespace app
