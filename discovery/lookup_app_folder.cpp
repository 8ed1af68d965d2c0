#include <cstring>

#include "discovery/app_lookups.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/registry_reads.h"

namespace discovery {

char* LookupAppFolder(plat::HKEY root, const char* key, const char* subkey, char* output, std::size_t capacity,
                      plat::DWORD viewAccess) {
  char keyPath[kPathBufferSize];
  if (!JoinPath(keyPath, sizeof keyPath, subkey, key)) return nullptr;
  char data[kPathBufferSize] = {};
  if (ReadStringValue(root, keyPath, "", data, viewAccess) != plat::ERROR_SUCCESS) return nullptr;
  CutAfterLast(data, '\\');
  StripLeadingNonLetters(data);
  if (data[0] == '\0' || data[1] != ':') return nullptr;
  if (!CopyText(output, capacity, data)) return nullptr;
  return output;
}

}  // namespace discovery
