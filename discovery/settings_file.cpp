#include "discovery/settings_file.h"

#include "discovery/path_buffer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace discovery {

std::string ReadSmallFile(const char* path, std::size_t limit) {
  std::string bytes;
  plat::ReadFile* file = plat::OpenFileForReading(path);
  if (!file) return bytes;
  for (int byte; (byte = plat::ReadByte(file)) >= 0;) {
    if (bytes.size() == limit) {
      bytes.clear();
      break;
    }
    bytes += static_cast<char>(byte);
  }
  plat::CloseFile(file);
  return bytes;
}

bool ConvertSettingsText(unsigned from, const std::string& text, char* out, std::size_t capacity) {
  const std::size_t limit = capacity < kRegistryTextCapacity ? capacity : kRegistryTextCapacity;
  return plat::ConvertCodePage(from, text.c_str(), plat::ProgramCodePage(), out, limit);
}

}  // namespace discovery
