#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/path_buffer.h"
#include "discovery/todays_editors.h"
#include "platform/user_folders.h"

namespace discovery {
namespace {

struct AffinityFolder {
  plat::UserFolder base;
  const char* folder;  // below base
  const char* foundBy;
};

constexpr AffinityFolder kAffinityFolders[] = {
    {plat::UserFolder::RoamingAppData, "Affinity\\Photo\\1.0\\Plugins", "Affinity Photo 1's user plug-in folder"},
    {plat::UserFolder::RoamingAppData, "Affinity\\Photo\\2.0\\Plugins", "Affinity Photo 2's user plug-in folder"},
    {plat::UserFolder::Profile, ".affinity\\Affinity\\3.0\\Plugins", "Affinity 3's user plug-in folder"},
};

}  // namespace

void SearchAffinityFolders() {
  Finding finding;
  finding.machines = kMachineX64;
  finding.machinesBasis = MachinesBasis::Editor;
  finding.machinesReason = "Affinity Photo loads 64-bit plug-ins only";
  finding.makerSubfolder = false;
  for (const AffinityFolder& affinity : kAffinityFolders) {
    char base[kPathBufferSize];
    if (!plat::GetUserFolder(affinity.base, base, sizeof base)) continue;
    finding.foundBy = affinity.foundBy;
    AddExistingFolder(base, affinity.folder, finding);
  }
}

}  // namespace discovery
