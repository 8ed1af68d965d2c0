#include <cstring>

#include "discovery/app_lookups.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/registry_reads.h"
#include "platform/text.h"

namespace discovery {
namespace {

// The program's path: the folder, then the name that follows it in the
// value (stripped the same way), up to a quotation mark or a space.
void ProgramPath(const char* value, const char* folder, char* program) {
  char text[kPathBufferSize];
  CopyText(text, sizeof text, value);
  StripLeadingNonLetters(text);
  const std::size_t folderLength = std::strlen(folder);
  program[0] = '\0';
  if (std::strncmp(text, folder, folderLength) != 0) return;
  char* end = text + folderLength;
  while (*end != '\0' && *end != '"' && *end != ' ') end = plat::CharNextA(end);
  *end = '\0';
  if (*(text + folderLength) != '\0') CopyText(program, kPathBufferSize, text);
}

}  // namespace

char* LookupAppFolder(plat::HKEY root, const char* key, const char* subkey, char* output, std::size_t capacity,
                      plat::DWORD viewAccess, char* program) {
  char keyPath[kPathBufferSize];
  if (!JoinPath(keyPath, sizeof keyPath, subkey, key)) return nullptr;
  char data[kPathBufferSize] = {};
  if (ReadStringValue(root, keyPath, "", data, viewAccess) != plat::ERROR_SUCCESS) return nullptr;
  char value[kPathBufferSize];
  CopyText(value, sizeof value, data);
  CutAfterLast(data, '\\');
  StripLeadingNonLetters(data);
  if (data[0] == '\0' || data[1] != ':') return nullptr;
  if (!CopyText(output, capacity, data)) return nullptr;
  if (program) ProgramPath(value, data, program);
  return output;
}

}  // namespace discovery
