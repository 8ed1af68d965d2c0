// The in-process machine of the portable backend: what tests and the native
// tools put in place of a real Windows registry and real drives.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace plat::portable {

// Registry ------------------------------------------------------------------

// Empties the in-memory registry (and forgets unreadable marks).
void ResetRegistry();

// Loads a .reg file as the Windows registry editor writes it ("Windows
// Registry Editor Version 5.00" in UTF-16LE with BOM or in UTF-8/ANSI, or
// "REGEDIT4"). On a malformed file nothing is loaded and *error names the
// file and line.
bool LoadRegFile(const std::string& hostPath, std::string* error);

// The same for a file's contents already in memory; fileName is used in
// messages only.
bool LoadRegText(std::string_view bytes, std::string_view fileName, std::string* error);

// Marks a key so that opening it fails with ERROR_ACCESS_DENIED.
void MarkUnreadable(HKEY root, const char* path);

// Files ---------------------------------------------------------------------

// Maps a drive letter to a host folder; C: and others are unmapped at start.
void MapDrive(char letter, const std::string& hostFolder);
void UnmapAllDrives();

// Resolves a Windows path to the host path of an existing file or folder,
// component by component without regard to case. False when the drive is
// unmapped, a component doesn't exist or a name has a character Windows
// forbids.
bool ResolveExisting(const char* windowsPath, std::string* hostPath);

}  // namespace plat::portable
