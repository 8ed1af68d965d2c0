#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/registry_reads.h"
#include "discovery/todays_editors.h"
#include "platform/registry_view.h"

namespace discovery {
namespace {

// PSFilterPdn is installed as its DLL in Effects, or (later versions) as a
// folder of its own there.
bool HasPsFilterPdn(const char* effects) {
  return FileExists(effects, "PSFilterPdn.dll") || FileExists(effects, "PSFilterPdn\\PSFilterPdn.dll");
}

}  // namespace

void SearchPaintNet() {
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    char target[kPathBufferSize] = {};
    ReadStringValue(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\paint.net", "TARGETDIR", target, plat::ViewAccess(view));
    char effects[kPathBufferSize];
    if (target[0] == '\0' || !JoinPath(effects, sizeof effects, "Effects", target) || !HasPsFilterPdn(effects)) {
      continue;
    }
    Finding finding;
    finding.foundBy = "Paint.NET's Effects folder with PSFilterPdn";
    // PSFilterPdn runs 32-bit filters in a 32-bit helper process.
    finding.machines = kMachineX86 | kMachineX64;
    finding.machinesBasis = MachinesBasis::Editor;
    finding.machinesReason = "PSFilterPdn runs x86 and x64 filters";
    AddExistingFolder(target, "Effects", finding);
  }
}

}  // namespace discovery
