// The begin command, once accepted: target folder, skip list, payload,
// then the finished state.
#include <cstring>

#include "app/installation_run.h"
#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/window_layout.h"
#include "install/install_path.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_button.h"
#include "skin/skin_objects.h"
#include "skin/skin_surface.h"
#include "skin/skin_value_control.h"

namespace app {
namespace {

constexpr char kFinishedFontFace[] = "ms sans serif";
constexpr int kFinishedFontHeight = 16;

// The selected entry's text into InstallPath; false when there is none or
// it would not fit.
bool ReadSelectedFolder(plat::HWND dialog) {
  const auto selected = plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_GETCURSEL, 0, 0);
  if (selected < 0) return false;
  const auto index = static_cast<plat::WPARAM>(selected);
  const auto length = plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_GETLBTEXTLEN, index, 0);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof install::InstallPath) return false;
  const auto copied = plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_GETLBTEXT, index,
                                                reinterpret_cast<plat::LPARAM>(install::InstallPath));
  return copied >= 0;
}

void SwitchToFinishedState(plat::HWND dialog) {
  // Flags only: the whole window is repainted at the end.
  for (skin::SkinControl* control : Controls) {
    if (!control) continue;
    control->enabled = false;
    control->visible = false;
  }
  for (skin::SkinValueControl* component : Components) {
    if (!component) continue;
    component->enabled = false;
    component->visible = false;
  }
  for (ControlSlot slot : {kWebLink, kFinishButton}) {
    if (!Controls[slot]) continue;
    Controls[slot]->enabled = true;
    Controls[slot]->visible = true;
  }
  if (Controls[kPicture]) Controls[kPicture]->visible = true;

  plat::MoveWindow(plat::GetDlgItem(dialog, IDC_FOLDER_LIST), kFolderListOutOfSight, plat::kTrue);

  // The back buffer still holds the old font: the surface deletes it once
  // it is deselected.
  const plat::HFONT finishedFont = skin::SkinSurface::MakeFont(kFinishedFontFace, kFinishedFontHeight, false);
  if (Surface) {
    Surface->ReplaceNormalFont(finishedFont);
  } else {
    if (skin::NormalFont) plat::DeleteObject(skin::NormalFont);
    skin::NormalFont = finishedFont;
  }

  plat::InvalidateRect(dialog, nullptr, plat::kTrue);
}

}  // namespace

void RunInstallation(plat::HWND dialog) {
  if (!ReadSelectedFolder(dialog)) return;
  const char* skipNames[kComponentSlots];
  std::size_t skipCount = 0;
  for (skin::SkinValueControl* component : Components) {
    if (component && component->value == 0) skipNames[skipCount++] = component->componentName;
  }
  // A folder that can be neither entered nor created: the user may pick another.
  const RunResult result = InstallIntoInstallPath(Instance, skipNames, skipCount, dialog);
  if (result == RunResult::FolderUnusable) return;
  InstallFailed = result == RunResult::InstalledWithFailures;
  NoPluginInstalled = result == RunResult::NoLoadablePlugin;
  Installed = true;
  SwitchToFinishedState(dialog);
}

}  // namespace app
