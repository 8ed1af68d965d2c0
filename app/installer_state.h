// The installer window's process-wide state: one dialog per process. Set
// up by the window's initialisation, changed by its commands.
#pragma once

#include <cstddef>

#include "platform/app_shell.h"
#include "platform/module.h"

namespace skin {
class SkinControl;
class SkinButton;
class SkinSurface;
class SkinValueControl;
}  // namespace skin

namespace app {

// The program's module: every resource (template, bitmaps, cursor, payload)
// is loaded through it.
extern plat::HINSTANCE Instance;
// The one surface the window draws through; created and destroyed by the
// entry routine.
extern skin::SkinSurface* Surface;

// Set once an installation has run: the finished state.
extern bool Installed;
// Set with Installed when the installation did not write everything it was
// asked to: the finished state then reports failure instead of completion.
extern bool InstallFailed;
// Set with Installed when the editor loads none of the payload's plug-in
// builds: the finished state says so (before any failure).
extern bool NoPluginInstalled;
// Folder-list entries that came from the candidate list; a browsed folder
// stands at this index, just before BROWSE.
extern int CandidateCount;
// Set once a browsed folder stands at index CandidateCount.
extern bool BrowsedEntryPresent;
// Where BROWSE stands: after the candidates and the browsed folder, if any.
int BrowseEntryIndex();

// The skinned controls, in this fixed order. Not owned: the context's
// control table owns them, and the surface's destruction deletes them.
enum ControlSlot : std::size_t { kExitButton, kBeginButton, kFinishButton, kWebLink, kPicture, kControlSlots };
extern skin::SkinControl* Controls[kControlSlots];
skin::SkinButton* BeginButton();

// Optional components; only the first slot is used. Not owned, as above.
inline constexpr std::size_t kComponentSlots = 14;
extern skin::SkinValueControl* Components[kComponentSlots];

// The folder picker's request, filled once at initialisation.
extern plat::BROWSEINFOA BrowseInfo;

// The shell as the window reaches it: the browse flow's folder picker and
// the web link's document opener. The window's run gives the shell's own;
// tests give scripted ones. Not owned.
extern plat::FolderPicker* Picker;
extern plat::DocumentOpener* Opener;

}  // namespace app
