#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/found_by.h"
#include "discovery/location_machines.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/program_machines.h"
#include "discovery/registry_reads.h"
#include "discovery/todays_editors.h"
#include "platform/registry_view.h"

namespace discovery {
namespace {

constexpr char kPhotoshopKey[] = "SOFTWARE\\Adobe\\Photoshop";

// One version's key: its folder to AddCandidate, with its program's machines.
void AddVersion(const char* versionKey, plat::RegistryView view) {
  const plat::DWORD access = plat::ViewAccess(view);
  char foundBy[kFoundByCapacity];
  DescribeKey(foundBy, "Photoshop key", "HKLM", versionKey, view);
  Finding finding;
  finding.foundBy = foundBy;

  char application[kPathBufferSize] = {};
  ReadStringValue(plat::HKEY_LOCAL_MACHINE, versionKey, "ApplicationPath", application, access);
  char program[kPathBufferSize];
  if (application[0] != '\0' && JoinPath(program, sizeof program, "Photoshop.exe", application)) {
    finding.machines = MachinesOfProgram(program);
    finding.machinesBasis = MachinesBasis::Editor;
    finding.machinesReason = "the PE header of Photoshop.exe";
  }
  if (finding.machines == kMachinesUnknown) {
    finding.machinesBasis = MachinesBasis::None;
    finding.machinesReason = nullptr;
    GuessMachinesFromView(view, &finding);
  }

  // Both forms of "PluginPath" are found on real machines.
  char folder[kPathBufferSize] = {};
  ReadStringValue(plat::HKEY_LOCAL_MACHINE, versionKey, "PluginPath", folder, access);
  if (folder[0] == '\0') {
    char subkey[kPathBufferSize];
    if (JoinPath(subkey, sizeof subkey, "PluginPath", versionKey)) {
      ReadStringValue(plat::HKEY_LOCAL_MACHINE, subkey, "", folder, access);
    }
  }
  StripLeadingNonLetters(folder);
  if (folder[0] != '\0') {
    AddCandidate(folder, sizeof folder, finding);
  } else if (application[0] != '\0') {
    AddExistingFolder(application, "Plug-ins", finding);
  }
}

}  // namespace

void SearchPhotoshop() {
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    char version[kPathBufferSize];
    for (plat::DWORD index = 0; EnumSubkeyName(plat::HKEY_LOCAL_MACHINE, kPhotoshopKey, index, version,
                                               plat::ViewAccess(view)) == plat::ERROR_SUCCESS;
         ++index) {
      char versionKey[kPathBufferSize];
      if (JoinPath(versionKey, sizeof versionKey, version, kPhotoshopKey)) AddVersion(versionKey, view);
    }
  }
}

}  // namespace discovery
