#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/found_by.h"
#include "discovery/location_machines.h"
#include "discovery/path_text.h"
#include "discovery/program_machines.h"
#include "discovery/registry_scanner.h"
#include "discovery/todays_editors.h"
#include "discovery/work_path.h"
#include "platform/registry_view.h"
#include "platform/types.h"

namespace discovery {
namespace {

// What a lookup knows: the search, and the machines of the program it named.
Finding ProgramFinding(const char* foundBy, const char* program) {
  Finding finding;
  finding.foundBy = foundBy;
  if (program[0] != '\0') {
    finding.machines = MachinesOfProgram(program);
    if (finding.machines != kMachinesUnknown) {
      finding.machinesBasis = MachinesBasis::Editor;
      finding.machinesReason = "the PE header of the program the lookup named";
    }
  }
  return finding;
}

}  // namespace

void DiscoverPluginFolders() {
  RunVendorSearches();

  char program[kPathBufferSize];
  // HKEY_LOCAL_MACHINE's App Paths is kept per registry view; the file types
  // of HKEY_CLASSES_ROOT are shared by both.
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    if (LookupAppFolder(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths",
                        "fireworks.exe", WorkPath, sizeof WorkPath, plat::ViewAccess(view), program) &&
        JoinPath(WorkPath, sizeof WorkPath, "plug-ins", nullptr)) {
      char foundBy[kFoundByCapacity];
      DescribeKey(foundBy, "App Paths entry", "HKLM", "...\\App Paths\\fireworks.exe", view);
      Finding finding = ProgramFinding(foundBy, program);
      if (finding.machines == kMachinesUnknown) GuessMachinesFromView(view, &finding);
      AddCandidate(WorkPath, sizeof WorkPath, finding);
    }
  }
  if (LookupAppFolder(plat::HKEY_CLASSES_ROOT, "PI3.Image", "shell\\open\\command", WorkPath, sizeof WorkPath, 0,
                      program) &&
      JoinPath(WorkPath, sizeof WorkPath, "plugin", nullptr)) {
    AddCandidate(WorkPath, sizeof WorkPath, ProgramFinding("open command of PI3.Image", program));
  }
  if (LookupAppFolder(plat::HKEY_CLASSES_ROOT, "PainterFile", "shell\\open\\command", WorkPath, sizeof WorkPath, 0,
                      program) &&
      JoinPath(WorkPath, sizeof WorkPath, "painter.set", nullptr)) {
    ScanPainterSettings(WorkPath, ProgramFinding("painter.set of the PainterFile open command's program", program));
  }

  RunTodaysEditorSearches();
  GuessMachinesFromProgramFilesX86();
}

}  // namespace discovery
