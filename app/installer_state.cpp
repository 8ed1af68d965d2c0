#include "app/installer_state.h"

#include "skin/skin_button.h"

namespace app {

plat::HINSTANCE Instance = nullptr;
skin::SkinSurface* Surface = nullptr;
int Installed = 0;
int InstallFailed = 0;
int CandidateCount = 0;
int BrowsedEntryPresent = 0;
skin::SkinControl* Controls[kControlSlots] = {};
skin::SkinValueControl* Components[kComponentSlots] = {};
plat::BROWSEINFOA BrowseInfo = {};
plat::FolderPicker* Picker = nullptr;
plat::DocumentOpener* Opener = nullptr;

skin::SkinButton* BeginButton() { return static_cast<skin::SkinButton*>(Controls[kBeginButton]); }

}  // namespace app
