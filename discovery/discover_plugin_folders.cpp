#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/path_text.h"
#include "discovery/registry_scanner.h"
#include "discovery/work_path.h"
#include "platform/registry_view.h"
#include "platform/types.h"

namespace discovery {

void DiscoverPluginFolders() {
  RunVendorSearches();

  // HKEY_LOCAL_MACHINE's App Paths is kept per registry view; the file types
  // of HKEY_CLASSES_ROOT are shared by both.
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    if (LookupAppFolder(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths",
                        "fireworks.exe", WorkPath, sizeof WorkPath, plat::ViewAccess(view)) &&
        JoinPath(WorkPath, sizeof WorkPath, "plug-ins", nullptr)) {
      AddCandidate(WorkPath, sizeof WorkPath);
    }
  }
  if (LookupAppFolder(plat::HKEY_CLASSES_ROOT, "PI3.Image", "shell\\open\\command", WorkPath, sizeof WorkPath) &&
      JoinPath(WorkPath, sizeof WorkPath, "plugin", nullptr)) {
    AddCandidate(WorkPath, sizeof WorkPath);
  }
  if (LookupAppFolder(plat::HKEY_CLASSES_ROOT, "PainterFile", "shell\\open\\command", WorkPath, sizeof WorkPath) &&
      JoinPath(WorkPath, sizeof WorkPath, "painter.set", nullptr)) {
    ScanPainterSettings(WorkPath);
  }
}

}  // namespace discovery
