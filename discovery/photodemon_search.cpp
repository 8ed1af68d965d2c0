#include <cstddef>

#include "discovery/candidate_list.h"
#include "discovery/existing_folder.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/photodemon_settings.h"
#include "discovery/settings_file.h"
#include "discovery/todays_editors.h"
#include "platform/user_folders.h"

namespace discovery {
namespace {

// The settings file holds every preference of the editor; a megabyte is far
// beyond any real one.
constexpr std::size_t kSettingsLimit = 1024 * 1024;

}  // namespace

void SearchPhotoDemon() {
  char localAppData[kPathBufferSize];
  if (!plat::GetUserFolder(plat::UserFolder::LocalAppData, localAppData, sizeof localAppData)) return;
  Finding finding;
  finding.machines = kMachineX86;
  finding.machinesBasis = MachinesBasis::Editor;
  finding.machinesReason = "PhotoDemon is a 32-bit program";
  // PhotoDemon looks for 8bf files in the subfolders of its folder too.
  finding.makerSubfolder = true;

  char settingsPath[kPathBufferSize];
  if (JoinPath(settingsPath, sizeof settingsPath, "PhotoDemon\\Data\\PhotoDemon_settings.xml", localAppData)) {
    const PhotoDemonSettings settings = ParsePhotoDemonSettings(ReadSmallFile(settingsPath, kSettingsLimit));
    if (!settings.eightBfFolder.empty()) {
      // The setting replaces the default folder; one that doesn't convert
      // whole into the program's code page names none.
      char folder[kPathBufferSize];
      finding.foundBy = "the 8bf folder of PhotoDemon_settings.xml";
      if (ConvertSettingsText(settings.codePage, settings.eightBfFolder, folder, sizeof folder)) {
        AddExistingFolder(folder, "", finding);
      }
      return;
    }
  }
  finding.foundBy = "PhotoDemon's default 8bf folder";
  AddExistingFolder(localAppData, "PhotoDemon\\Data\\8bfPlugins", finding);
}

}  // namespace discovery
