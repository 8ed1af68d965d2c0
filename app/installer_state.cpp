#include "app/installer_state.h"

#include "skin/skin_button.h"

namespace app {

plat::HINSTANCE Instance = nullptr;
skin::SkinSurface* Surface = nullptr;
bool Installed = false;
bool InstallFailed = false;
bool NoPluginInstalled = false;
int CandidateCount = 0;
bool BrowsedEntryPresent = false;
skin::SkinControl* Controls[kControlSlots] = {};
skin::SkinValueControl* Components[kComponentSlots] = {};
plat::BROWSEINFOA BrowseInfo = {};
plat::FolderPicker* Picker = nullptr;
plat::DocumentOpener* Opener = nullptr;

int BrowseEntryIndex() { return BrowsedEntryPresent ? CandidateCount + 1 : CandidateCount; }

skin::SkinButton* BeginButton() { return static_cast<skin::SkinButton*>(Controls[kBeginButton]); }

}  // namespace app
