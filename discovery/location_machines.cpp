#include "discovery/location_machines.h"

#include <cstring>

#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/registry_reads.h"
#include "discovery/windows_folders.h"

namespace discovery {

void GuessMachinesFromView(plat::RegistryView view, Finding* finding) {
  if (view != plat::RegistryView::View32) return;
  finding->machines = kMachineX86;
  finding->machinesBasis = MachinesBasis::Location;
  finding->machinesReason = "its key is in the 32-bit registry view";
}

void GuessMachinesFromProgramFilesX86() {
  char folder[kPathBufferSize] = {};
  if (!ReadWindowsFolder("ProgramFilesDir (x86)", folder)) return;
  char prefix[kPathBufferSize];
  CopyLowerCaseAscii(folder, prefix, sizeof prefix);
  if (!EnsureTrailingBackslash(prefix, sizeof prefix)) return;
  const std::size_t length = std::strlen(prefix);
  for (auto& entry : CandidateList) {
    if (entry.path[0] == '\0') break;
    if (entry.machinesBasis != MachinesBasis::None) continue;
    char path[kPathBufferSize];
    CopyLowerCaseAscii(entry.path, path, sizeof path);
    if (std::strncmp(path, prefix, length) != 0) continue;
    entry.machines = kMachineX86;
    entry.machinesBasis = MachinesBasis::Location;
    entry.machinesReason = "it lies under Program Files (x86)";
  }
}

}  // namespace discovery
