// Folders and byte-wise file reading.
#pragma once

#include "platform/types.h"

namespace plat {

// Makes the folder the process's current directory; the program uses it as
// its folder-exists test.
BOOL SetCurrentDirectoryA(const char* path);

// A file opened for reading raw bytes, without text-mode translation.
struct ReadFile;

// Opens a file by its Windows path; null when it can't be opened.
ReadFile* OpenFileForReading(const char* path);

// The next byte (0-255), or -1 at the end of the file.
int ReadByte(ReadFile* file);

void CloseFile(ReadFile* file);

}  // namespace plat
