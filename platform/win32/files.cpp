#include "platform/files.h"

#include <windows.h>

#include "platform/file_stream.h"
#include "platform/trace_record.h"

namespace plat {

BOOL SetCurrentDirectoryA(const char* path) {
  PLAT_TRACE("SetCurrentDirectoryA", .Text(path));
  return ::SetCurrentDirectoryA(path) ? kTrue : kFalse;
}

ReadFile* OpenFileForReading(const char* path) {
  PLAT_TRACE("OpenFileForReading", .Text(path));
  return OpenStreamForReading(path);
}

}  // namespace plat
