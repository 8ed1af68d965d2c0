// Byte-wise reading through the C runtime's buffered reader, shared by both
// backends; each backend opens the file by the path its system understands.
#pragma once

#include "platform/files.h"

namespace plat {

// Opens a file by a path the C runtime understands; null when it can't.
ReadFile* OpenStreamForReading(const char* runtimePath);

}  // namespace plat
