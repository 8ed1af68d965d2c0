#include "discovery/windows_folders.h"

#include "discovery/registry_reads.h"
#include "platform/registry_view.h"

namespace discovery {

bool ReadWindowsFolder(const char* valueName, char (&folder)[kPathBufferSize]) {
  folder[0] = '\0';
  ReadStringValue(plat::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", valueName, folder,
                  plat::KEY_WOW64_64KEY);
  return folder[0] != '\0';
}

}  // namespace discovery
