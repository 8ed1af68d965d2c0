#include <cstring>
#include <optional>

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

// HKEY_CLASSES_ROOT shows the current user's Software\Classes over the
// machine's, key by key, and a standard user writes theirs: the folder of an
// open command read there is the current user's alone when their own
// classes give it and the machine's don't. (Where HKEY_CLASSES_ROOT shows
// the machine's classes alone, as Wine's does, that never happens.)
bool OnlyTheUsersClassesName(const char* progId, const char* folder) {
  const auto named = [&](plat::HKEY root, plat::DWORD viewAccess) {
    char key[kPathBufferSize];
    char found[kPathBufferSize];
    return JoinPath(key, sizeof key, progId, "Software\\Classes") &&
           LookupAppFolder(root, key, "shell\\open\\command", found, sizeof found, viewAccess) &&
           std::strcmp(found, folder) == 0;
  };
  // The machine's classes are the same in both registry views.
  return named(plat::HKEY_CURRENT_USER, 0) && !named(plat::HKEY_LOCAL_MACHINE, plat::KEY_WOW64_64KEY);
}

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
  // HKEY_LOCAL_MACHINE's App Paths is kept per registry view (the current
  // user's own App Paths is not read); the file types of HKEY_CLASSES_ROOT
  // are shared by both.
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
                      program)) {
    std::optional<CurrentUserSource> userCommand;
    if (OnlyTheUsersClassesName("PI3.Image", WorkPath)) userCommand.emplace();
    if (JoinPath(WorkPath, sizeof WorkPath, "plugin", nullptr)) {
      AddCandidate(WorkPath, sizeof WorkPath, ProgramFinding("open command of PI3.Image", program));
    }
  }
  if (LookupAppFolder(plat::HKEY_CLASSES_ROOT, "PainterFile", "shell\\open\\command", WorkPath, sizeof WorkPath, 0,
                      program)) {
    // The user's command puts the settings file, and so its folders, where they chose.
    std::optional<CurrentUserSource> userCommand;
    if (OnlyTheUsersClassesName("PainterFile", WorkPath)) userCommand.emplace();
    if (JoinPath(WorkPath, sizeof WorkPath, "painter.set", nullptr)) {
      ScanPainterSettings(WorkPath, ProgramFinding("painter.set of the PainterFile open command's program", program));
    }
  }

  RunTodaysEditorSearches();
  GuessMachinesFromProgramFilesX86();
}

}  // namespace discovery
