#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/todays_editors.h"
#include "discovery/windows_folders.h"

namespace discovery {

void SearchAdobeSharedFolder() {
  char common[kPathBufferSize];
  char commonX86[kPathBufferSize];
  ReadWindowsFolder("CommonFilesDir", common);
  // Only 64-bit Windows has a second Common Files folder, for 32-bit programs.
  const bool windows64 = ReadWindowsFolder("CommonFilesDir (x86)", commonX86);

  Finding finding;
  finding.foundBy = "Adobe's shared plug-in folder in Common Files";
  finding.machinesBasis = MachinesBasis::Editor;
  finding.machines = windows64 ? kMachineX64 : kMachineX86;
  finding.machinesReason = windows64 ? "64-bit Creative Cloud editors load it"
                                     : "the editors of 32-bit Windows are 32-bit";
  if (common[0] != '\0') AddExistingFolder(common, "Adobe\\Plug-Ins\\CC", finding);
  if (windows64) {
    finding.foundBy = "Adobe's shared plug-in folder in Common Files (x86)";
    finding.machines = kMachineX86;
    finding.machinesReason = "32-bit Creative Cloud editors load it";
    AddExistingFolder(commonX86, "Adobe\\Plug-Ins\\CC", finding);
  }
}

}  // namespace discovery
