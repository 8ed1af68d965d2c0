#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/path_text.h"
#include "discovery/registry_scanner.h"
#include "discovery/work_path.h"
#include "platform/types.h"

namespace discovery {

void DiscoverPluginFolders() {
  RunVendorSearches();

  if (LookupAppFolder(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths",
                      "fireworks.exe", WorkPath, sizeof WorkPath) &&
      JoinPath(WorkPath, sizeof WorkPath, "plug-ins", nullptr)) {
    AddCandidate(WorkPath, sizeof WorkPath);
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
