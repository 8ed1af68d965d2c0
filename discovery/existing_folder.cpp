#include "discovery/existing_folder.h"

#include <cstring>

#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "discovery/probe_folder.h"
#include "platform/files.h"

namespace discovery {

bool FileExists(const char* base, const char* name) {
  char path[kPathBufferSize];
  if (!JoinPath(path, sizeof path, name, base)) return false;
  plat::ReadFile* file = plat::OpenFileForReading(path);
  if (!file) return false;
  plat::CloseFile(file);
  return true;
}

void AddExistingFolder(const char* base, const char* name, const Finding& finding) {
  char folder[kPathBufferSize];
  if (!JoinPath(folder, sizeof folder, name, base)) return;
  if (EndsWithBackslash(folder)) *LastCharacter(folder) = '\0';
  char probed[kPathBufferSize];
  std::strcpy(probed, folder);
  // The probe keeps the text as it was only when the folder itself exists.
  if (!ProbeFolder(probed) || std::strcmp(probed, folder) != 0) return;
  AddCandidate(folder, sizeof folder, finding);
}

}  // namespace discovery
