#include "app/host_machines.h"

#include "app/uninstall_places.h"
#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "discovery/path_buffer.h"
#include "install/install_path.h"
#include "platform/app_system.h"

namespace app {

HostMachines MachinesOfInstallPath() {
  for (const discovery::FolderCandidate& candidate : discovery::CandidateList) {
    if (candidate.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    if (!discovery::FolderEntryText(candidate, text) || !SamePath(text, install::InstallPath)) continue;
    if (candidate.machines != discovery::kMachinesUnknown) return {candidate.machines, true};
    break;
  }
  const auto native = static_cast<discovery::PeMachine>(plat::GetNativeMachine());
  return {discovery::MachineBit(native), false};
}

}  // namespace app
