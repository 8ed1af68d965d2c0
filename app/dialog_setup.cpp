// The window's initialisation: surface, controls, discovery, folder list,
// final size and place.
#include <cstring>

#include "app/components.h"
#include "app/folder_entries.h"
#include "app/install_log.h"
#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/maker_url.h"
#include "app/notify_ids.h"
#include "app/window_layout.h"
#include "app/window_texts.h"
#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "discovery/work_path.h"
#include "platform/scoped_gdi.h"
#include "platform/user.h"
#include "resources/app_resource_ids.h"
#include "resources/resource_ids.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_button.h"
#include "skin/skin_context.h"
#include "skin/skin_link.h"
#include "skin/skin_objects.h"
#include "skin/skin_surface.h"
#include "skin/skin_value_control.h"

namespace app {
namespace {

constexpr plat::Colour kStatusTextWhite = 0xFFFFFF;

// The check box: label 20 pixels right of the frame, none up (each half
// biased by 0x8000); a negative maximum chooses toggle mode. Both offsets
// travel in one number so that every control of the table is created from
// the same row of plain values; the bias lets either half be negative.
constexpr plat::DWORD kCheckBoxLabelOffset = 0x80148000u;
constexpr int kCheckBoxMaximum = -3;
constexpr int kCheckBoxTicked = 2;

plat::Rect At(int x, int y) { return {x, y, x, y}; }

void CreateControls(const WindowLayout& layout) {
  skin::SkinContext* context = &skin::TheSkinContext;
  Controls[kExitButton] = new skin::SkinButton(context, {.position = At(layout.exitLeft, layout.buttonsTop),
                                                         .normalId = IDB_EXIT_BUTTON,
                                                         .pressedId = IDB_EXIT_BUTTON,
                                                         .notifyId = kNotifyExit,
                                                         .statusText = "Click to exit"});
  Controls[kBeginButton] = new skin::SkinButton(context, {.position = At(layout.beginLeft, layout.buttonsTop),
                                                          .normalId = IDB_BEGIN_BUTTON,
                                                          .pressedId = IDB_BEGIN_BUTTON,
                                                          .notifyId = kNotifyBegin,
                                                          .statusText = "Click to begin the installation"});
  auto* finish = new skin::SkinButton(context, {.position = At(layout.finishLeft, layout.buttonsTop),
                                                .normalId = IDB_FINISH_BUTTON,
                                                .pressedId = IDB_FINISH_BUTTON,
                                                .notifyId = kNotifyExit,
                                                .statusText = "Click to finish the installation"});
  Controls[kFinishButton] = finish;
  finish->SetEnabled(false);
  Controls[kWebLink] =
      new skin::SkinLink(context, layout.webLink, kMakerUrl, kNotifyWebLink, "Visit Quillmar Plugins Home Page");
  auto* picture = new skin::SkinButton(context, {.position = At(layout.picture.x, layout.picture.y),
                                                 .normalId = IDB_PICTURE,
                                                 .pressedId = IDB_PICTURE,
                                                 .notifyId = kNotifyPicture,
                                                 .statusText = ""});
  Controls[kPicture] = picture;
  picture->directDraw = true;
  picture->enabled = false;
  picture->visible = false;

  auto* stonecarve = new skin::SkinValueControl(context, {.placement = layout.checkBox,
                                                          .bitmapId = IDB_CHECK_BOX,
                                                          .labelOffset = kCheckBoxLabelOffset,
                                                          .label = "Stonecarve plug-in",
                                                          .minimum = 0,
                                                          .maximum = kCheckBoxMaximum,
                                                          .statusText = "Select to install Stonecarve filter",
                                                          .notifyId = kNotifyComponent,
                                                          .flags = 0,
                                                          .componentName = kComponentNames[0]});
  Components[0] = stonecarve;
  stonecarve->value = kCheckBoxTicked;
}

// Appends every candidate, with the maker's subfolder where it goes, then
// BROWSE; returns how many candidates were listed.
int FillFolderList(plat::HWND dialog) {
  int count = 0;
  for (const discovery::FolderCandidate& candidate : discovery::CandidateList) {
    if (candidate.path[0] == '\0') break;
    // A folder whose full text would not fit the path buffer is not offered.
    if (!discovery::FolderEntryText(candidate, discovery::WorkPath)) continue;
    plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_ADDSTRING, 0,
                              reinterpret_cast<plat::LPARAM>(discovery::WorkPath));
    ++count;
  }
  plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_ADDSTRING, 0, reinterpret_cast<plat::LPARAM>(kBrowseEntry));
  return count;
}

void PlaceWindow(plat::HWND dialog, const WindowLayout& layout, ClientSize size) {
  plat::MoveWindow(plat::GetDlgItem(dialog, IDC_FOLDER_LIST), layout.folderList, plat::kTrue);
  plat::Rect window{};
  plat::Rect client{};
  plat::GetWindowRect(dialog, &window);
  plat::GetClientRect(dialog, &client);
  plat::MoveWindow(dialog, CentredWindowPlacement(window, client, size.width, size.height), plat::kTrue);
}

}  // namespace

ClientSize WindowClientSize() {
  // Without a background there is nothing to measure; the window then
  // takes the size the background is drawn for.
  const skin::SkinBitmap* background = skin::TheSkinContext.background;
  return background ? ClientSizeFor(background->width, background->height) : kFallbackClientSize;
}

void SetUpDialog(plat::HWND dialog) {
  Installed = false;
  InstallFailed = false;
  NoPluginInstalled = false;
  ClientSize size{};
  WindowLayout layout{};
  {
    // The skin makes its bitmaps, and the controls draw, through the
    // window's drawing context, lent to the skin's context until the folder
    // list is filled.
    const plat::WindowDC windowDC(dialog);
    skin::SkinContext& context = skin::TheSkinContext;
    context.currentDC = windowDC.Get();
    const plat::Rect provisionalStatus{0, 0, 100, 20};
    Surface->Attach(dialog, IDB_BACKGROUND, IDC_HAND, &provisionalStatus);
    skin::StatusTextColour = kStatusTextWhite;

    size = WindowClientSize();
    layout = ComputeLayout(size.width, size.height);
    context.statusRect = layout.statusRect;

    for (auto& control : Controls) control = nullptr;
    for (auto& component : Components) component = nullptr;
    CreateControls(layout);

    BrowseInfo = {};
    BrowseInfo.hwndOwner = dialog;
    BrowseInfo.pidlRoot = nullptr;
    BrowseInfo.pszDisplayName = discovery::WorkPath;
    BrowseInfo.lpszTitle = kPickerTitle;
    BrowseInfo.ulFlags = plat::BIF_RETURNONLYFSDIRS;
    BrowseInfo.lpfn = nullptr;
    BrowseInfo.lParam = 0;

    discovery::DiscoverPluginFolders();
    CandidateCount = FillFolderList(dialog);
    LogFolderEntries();
    BrowsedEntryPresent = false;
    plat::SendDlgItemMessageA(dialog, IDC_FOLDER_LIST, plat::CB_SETCURSEL, 0, 0);
    plat::SendDlgItemMessageA(dialog, IDC_FOCUS_SINK, plat::BM_CLICK, 0, 0);

    context.currentDC = nullptr;
  }

  plat::SetWindowTextA(dialog, kWindowTitle);
  PlaceWindow(dialog, layout, size);
}

}  // namespace app
