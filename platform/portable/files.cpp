#include "platform/files.h"

#include <cstring>

#include "platform/file_stream.h"
#include "platform/portable/drives.h"
#include "platform/trace_record.h"

namespace plat {
namespace {

// The ANSI calls take paths of fewer than MAX_PATH (260) characters.
constexpr std::size_t kMaxPath = 260;

}  // namespace

BOOL SetCurrentDirectoryA(const char* path) {
  PLAT_TRACE("SetCurrentDirectoryA", .Text(path));
  if (!path || std::strlen(path) >= kMaxPath) return kFalse;
  portable::WindowsPath normalised;
  if (!portable::Normalise(path, &normalised)) return kFalse;
  // The current directory is kept with its trailing backslash, and must
  // still fit MAX_PATH so.
  std::string text = normalised.Text();
  if (text.back() != '\\') text += '\\';
  if (text.size() >= kMaxPath) return kFalse;
  std::string host;
  if (portable::Lookup(normalised, &host) != portable::EntryKind::Folder) return kFalse;
  portable::SetCurrentDirectoryText(normalised.Text());
  return kTrue;
}

ReadFile* OpenFileForReading(const char* path) {
  PLAT_TRACE("OpenFileForReading", .Text(path));
  if (!path || std::strlen(path) >= kMaxPath) return nullptr;
  portable::WindowsPath normalised;
  std::string host;
  if (!portable::Normalise(path, &normalised) || portable::Lookup(normalised, &host) != portable::EntryKind::File) {
    return nullptr;
  }
  return OpenStreamForReading(host.c_str());
}

}  // namespace plat
