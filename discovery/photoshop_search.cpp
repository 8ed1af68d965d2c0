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

// An Adobe editor that keeps a key per version below `key`, each with an
// "ApplicationPath" and a "PluginPath".
struct AdobeEditor {
  const char* key;
  const char* keyLabel;       // how --why names a version's key
  const char* programs[2];    // the editor's program in ApplicationPath, the first found
  const char* machinesReason;
  const char* pluginsFolder;  // below ApplicationPath, when there is no PluginPath
};

constexpr AdobeEditor kPhotoshop = {"SOFTWARE\\Adobe\\Photoshop", "Photoshop key", {"Photoshop.exe", nullptr},
                                    "the PE header of Photoshop.exe", "Plug-ins"};

// The Elements editor is PhotoshopElementsEditor.exe (beside it, in older
// versions, a PhotoshopElements.exe that only starts it); the earliest
// versions had PhotoshopElements.exe alone.
constexpr AdobeEditor kPhotoshopElements = {
    "SOFTWARE\\Adobe\\Photoshop Elements", "Photoshop Elements key",
    {"PhotoshopElementsEditor.exe", "PhotoshopElements.exe"}, "the PE header of the Elements editor's program",
    "Plug-Ins"};

// The machines of the editor's program in `application`, when one is there.
void ReadEditorMachines(const AdobeEditor& editor, const char* application, Finding* finding) {
  for (const char* name : editor.programs) {
    char program[kPathBufferSize];
    if (name == nullptr || !JoinPath(program, sizeof program, name, application)) continue;
    finding->machines = MachinesOfProgram(program);
    if (finding->machines == kMachinesUnknown) continue;
    finding->machinesBasis = MachinesBasis::Editor;
    finding->machinesReason = editor.machinesReason;
    return;
  }
}

// One version's key: its folder to AddCandidate, with its program's machines.
void AddVersion(const AdobeEditor& editor, const char* versionKey, plat::RegistryView view) {
  const plat::DWORD access = plat::ViewAccess(view);
  char foundBy[kFoundByCapacity];
  DescribeKey(foundBy, editor.keyLabel, "HKLM", versionKey, view);
  Finding finding;
  finding.foundBy = foundBy;

  char application[kPathBufferSize] = {};
  ReadStringValue(plat::HKEY_LOCAL_MACHINE, versionKey, "ApplicationPath", application, access);
  if (application[0] != '\0') ReadEditorMachines(editor, application, &finding);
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
    AddExistingFolder(application, editor.pluginsFolder, finding);
  }
}

// Every version key of the editor, in each registry view; no table of versions.
void SearchVersionKeys(const AdobeEditor& editor) {
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    char version[kPathBufferSize];
    for (plat::DWORD index = 0; EnumSubkeyName(plat::HKEY_LOCAL_MACHINE, editor.key, index, version,
                                               plat::ViewAccess(view)) == plat::ERROR_SUCCESS;
         ++index) {
      char versionKey[kPathBufferSize];
      if (JoinPath(versionKey, sizeof versionKey, version, editor.key)) AddVersion(editor, versionKey, view);
    }
  }
}

}  // namespace

void SearchPhotoshop() { SearchVersionKeys(kPhotoshop); }

void SearchPhotoshopElements() { SearchVersionKeys(kPhotoshopElements); }

}  // namespace discovery
