#include <cstddef>

#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/psfilterpdn_settings.h"
#include "discovery/registry_reads.h"
#include "discovery/settings_file.h"
#include "discovery/todays_editors.h"
#include "platform/registry_view.h"
#include "platform/text.h"
#include "platform/user_folders.h"

namespace discovery {
namespace {

// PSFilterPdn is installed as its DLL in Effects, or (later versions) as a
// folder of its own there.
bool HasPsFilterPdn(const char* effects) {
  return FileExists(effects, "PSFilterPdn.dll") || FileExists(effects, "PSFilterPdn\\PSFilterPdn.dll");
}

// PSFilterPdn's settings are small; a larger file is none of its.
constexpr std::size_t kSettingsLimit = 64 * 1024;

// The search folders of PSFilterPdn's settings in the user's files, when
// they exist as named.
void AddPsFilterPdnSearchFolders(Finding finding) {
  char documents[kPathBufferSize];
  char path[kPathBufferSize];
  if (!plat::GetUserFolder(plat::UserFolder::Documents, documents, sizeof documents) ||
      !JoinPath(path, sizeof path, "paint.net User Files\\PSFilterPdn.xml", documents)) {
    return;
  }
  const PsFilterPdnSearchFolders settings = ParsePsFilterPdnSettings(ReadSmallFile(path, kSettingsLimit));
  finding.foundBy = "a search folder in PSFilterPdn.xml";
  finding.makerSubfolder = settings.subdirectories;
  // The file is UTF-8, which the program's own code page may not be; a
  // folder that doesn't convert whole names none.
  for (const std::string& folder : settings.folders) {
    char converted[kPathBufferSize];
    if (ConvertSettingsText(plat::kUtf8CodePage, folder, converted, sizeof converted)) {
      AddExistingFolder(converted, "", finding);
    }
  }
}

}  // namespace

void SearchPaintNet() {
  bool psFilterPdnFound = false;
  Finding finding;
  // PSFilterPdn runs 32-bit filters in a 32-bit helper process.
  finding.machines = kMachineX86 | kMachineX64;
  finding.machinesBasis = MachinesBasis::Editor;
  finding.machinesReason = "PSFilterPdn runs x86 and x64 filters";
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    char target[kPathBufferSize] = {};
    ReadStringValue(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\paint.net", "TARGETDIR", target, plat::ViewAccess(view));
    char effects[kPathBufferSize];
    if (target[0] == '\0' || !JoinPath(effects, sizeof effects, "Effects", target) || !HasPsFilterPdn(effects)) {
      continue;
    }
    finding.foundBy = "Paint.NET's Effects folder with PSFilterPdn";
    AddExistingFolder(target, "Effects", finding);
    psFilterPdnFound = true;
  }
  if (psFilterPdnFound) {
    // The settings file lies in the user's documents: a standard user writes it.
    const CurrentUserSource userSettings;
    AddPsFilterPdnSearchFolders(finding);
  }
}

}  // namespace discovery
