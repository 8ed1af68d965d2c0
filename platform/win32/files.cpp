#include "platform/files.h"

#include <windows.h>

#include <cstdio>

#include "platform/trace_record.h"

namespace plat {

BOOL SetCurrentDirectoryA(const char* path) {
  PLAT_TRACE("SetCurrentDirectoryA", .Text(path));
  return ::SetCurrentDirectoryA(path) ? kTrue : kFalse;
}

struct ReadFile {
  std::FILE* stream;
};

ReadFile* OpenFileForReading(const char* path) {
  PLAT_TRACE("OpenFileForReading", .Text(path));
  std::FILE* stream = std::fopen(path, "rb");
  if (!stream) return nullptr;
  return new ReadFile{stream};
}

int ReadByte(ReadFile* file) {
  const int ch = std::fgetc(file->stream);
  return ch == EOF ? -1 : ch;
}

void CloseFile(ReadFile* file) {
  if (!file) return;
  std::fclose(file->stream);
  delete file;
}

}  // namespace plat
