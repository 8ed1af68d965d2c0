#include "platform/file_stream.h"

#include <cstdio>

namespace plat {

struct ReadFile {
  std::FILE* stream;
};

ReadFile* OpenStreamForReading(const char* runtimePath) {
  std::FILE* stream = std::fopen(runtimePath, "rb");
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
