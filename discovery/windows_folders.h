// The system's own folders (Program Files, Common Files) as Windows records
// them under HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion, read in the
// 64-bit view so that a 32-bit program sees the same names as a 64-bit one.
// Only administrators can change them.
#pragma once

#include "discovery/path_buffer.h"

namespace discovery {

// The named value ("CommonFilesDir", "CommonFilesDir (x86)", "ProgramFilesDir
// (x86)", ...) into `folder`; false, `folder` empty, when there is none (the
// "(x86)" values exist on 64-bit Windows only).
bool ReadWindowsFolder(const char* valueName, char (&folder)[kPathBufferSize]);

}  // namespace discovery
