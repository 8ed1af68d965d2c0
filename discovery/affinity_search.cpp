#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/path_buffer.h"
#include "discovery/todays_editors.h"
#include "platform/user_folders.h"

namespace discovery {
namespace {

struct UserFolderEditor {
  plat::UserFolder base;
  const char* folder;  // below base
  const char* foundBy;
  MachineSet machines;
  const char* machinesReason;
};

constexpr char kAffinityMachines[] = "Affinity Photo loads 64-bit plug-ins only";

constexpr UserFolderEditor kEditors[] = {
    {plat::UserFolder::RoamingAppData, "Affinity\\Photo\\1.0\\Plugins", "Affinity Photo 1's user plug-in folder",
     kMachineX64, kAffinityMachines},
    {plat::UserFolder::RoamingAppData, "Affinity\\Photo\\2.0\\Plugins", "Affinity Photo 2's user plug-in folder",
     kMachineX64, kAffinityMachines},
    {plat::UserFolder::Profile, ".affinity\\Affinity\\3.0\\Plugins", "Affinity 3's user plug-in folder",
     kMachineX64, kAffinityMachines},
};

}  // namespace

void SearchUserFolderEditors() {
  for (const UserFolderEditor& editor : kEditors) {
    char base[kPathBufferSize];
    if (!plat::GetUserFolder(editor.base, base, sizeof base)) continue;
    Finding finding;
    finding.foundBy = editor.foundBy;
    finding.machines = editor.machines;
    finding.machinesBasis = MachinesBasis::Editor;
    finding.machinesReason = editor.machinesReason;
    finding.makerSubfolder = false;
    AddExistingFolder(base, editor.folder, finding);
  }
}

}  // namespace discovery
