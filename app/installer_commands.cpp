// The controller: commands, the controls' notifications, the component
// recount and the browse flow.
#include <cstring>

#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/notify_ids.h"
#include "discovery/path_text.h"
#include "discovery/work_path.h"
#include "platform/app_shell.h"
#include "platform/files.h"
#include "platform/user.h"
#include "resources/app_resource_ids.h"
#include "skin/skin_button.h"
#include "skin/skin_control.h"
#include "skin/skin_value_control.h"

namespace app {
namespace {

int SelectedComponentsSum() {
  int sum = 0;
  for (skin::SkinValueControl* component : Components) {
    if (component) sum += component->value;
  }
  return sum;
}

void SelectFolderEntry(plat::HWND dialog, int index) {
  plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(index), 0);
}

// The picked folder, with its trailing backslash, in WorkPath; false for a
// cancel. A pick whose path can't be obtained, or is empty, counts as one.
bool PickFolder() {
  plat::PIDLIST_ABSOLUTE item = Picker->Browse(&BrowseInfo);
  if (!item) return false;
  discovery::WorkPath[0] = '\0';
  // A path that fills the shell's MAX_PATH buffer may have been cut there
  // (a path of many characters beyond ASCII is longer in UTF-8 than in
  // characters): the cut text could name another folder, so it is refused.
  const bool gotPath = Picker->PathOf(item, discovery::WorkPath) && discovery::WorkPath[0] != '\0' &&
                       std::strlen(discovery::WorkPath) < plat::MAX_PATH - 1;
  Picker->Free(item);
  if (!gotPath) return false;
  // The shell writes at most MAX_PATH characters: a backslash still fits.
  static_assert(plat::MAX_PATH + 1 < sizeof discovery::WorkPath);
  discovery::EnsureTrailingBackslash(discovery::WorkPath, sizeof discovery::WorkPath);
  return true;
}

}  // namespace

bool OnCommand(plat::HWND dialog, plat::WPARAM wParam) {
  const int id = static_cast<int>(wParam & 0xFFFF);
  const int code = static_cast<int>((wParam >> 16) & 0xFFFF);
  switch (id) {
    case plat::IDOK: {
      if (Installed) {
        plat::EndDialog(dialog, 0);
        return true;
      }
      skin::SkinButton* begin = BeginButton();
      if (!begin || !begin->visible) return false;
      if (SelectedComponentsSum() == 0) return false;
      RunInstallation(dialog);
      return false;
    }
    case plat::IDCANCEL:
      plat::EndDialog(dialog, 0);
      return true;
    case IDC_FOLDER_LIST:
      if (code == plat::CBN_SELCHANGE || code == plat::CBN_SELENDCANCEL) {
        // Takes the keyboard focus away from the list.
        plat::SendDlgItemMessageA(dialog, IDC_FOCUS_SINK, plat::BM_CLICK, 0, 0);
      }
      if (code == plat::CBN_SELCHANGE) {
        const auto selected = plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_GETCURSEL, 0, 0);
        if (selected == BrowseEntryIndex()) RunBrowseFlow(dialog);
      }
      return false;
    default:
      return false;
  }
}

void OnNotify(plat::HWND dialog, plat::WPARAM notifyId) {
  switch (notifyId) {
    case kNotifyExit:
      plat::SendMessageA(dialog, plat::WM_COMMAND, plat::IDCANCEL, 0);
      break;
    case kNotifyBegin:
      plat::SendMessageA(dialog, plat::WM_COMMAND, plat::IDOK, 0);
      break;
    case kNotifyWebLink:
      OpenMakerPage(dialog);
      break;
    case kNotifyComponent:
      RecountComponents(dialog);
      break;
    default:
      break;
  }
}

void RunBrowseFlow(plat::HWND dialog) {
  if (!PickFolder() || !plat::SetCurrentDirectoryA(discovery::WorkPath)) {
    SelectFolderEntry(dialog, 0);
    return;
  }
  if (BrowsedEntryPresent) {
    plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_DELETESTRING,
                              static_cast<plat::WPARAM>(CandidateCount), 0);
  }
  plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_INSERTSTRING, static_cast<plat::WPARAM>(CandidateCount),
                            reinterpret_cast<plat::LPARAM>(discovery::WorkPath));
  SelectFolderEntry(dialog, CandidateCount);
  BrowsedEntryPresent = true;
}

void RecountComponents(plat::HWND dialog) {
  skin::SkinButton* begin = BeginButton();
  if (!begin) return;
  const int sum = SelectedComponentsSum();
  if (sum != 0 && !begin->visible) begin->SetEnabled(true);
  if (sum == 0) {
    if (begin->visible) begin->SetEnabled(false);
    plat::InvalidateRect(dialog, &begin->rect, plat::kTrue);
  }
}

}  // namespace app
