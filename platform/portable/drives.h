// The portable backend's drives: Windows drive letters mapped to host
// folders, names looked up without regard to case, and the current
// directory that SetCurrentDirectoryA keeps.
#pragma once

#include <string>
#include <string_view>

#include "platform/portable/windows_path.h"
#include "platform/types.h"

namespace plat::portable {

enum class EntryKind { Missing, File, Folder };

// The current directory as a normalised Windows path, or "" before any.
const std::string& CurrentDirectory();
void SetCurrentDirectoryText(std::string text);

// Normalises a Windows path against the current directory.
bool Normalise(std::string_view windowsPath, WindowsPath* result);

// The host folder of a drive's root; false when the drive isn't mapped.
bool DriveRoot(char drive, std::string* hostFolder);

// What is at a host path (symbolic links followed).
EntryKind HostEntryKind(const std::string& hostPath);

// The host name of an entry of a host folder whose Windows name is `name`
// (code page text), compared without regard to case; "" when there is none.
std::string FindEntry(const std::string& hostFolder, std::string_view name);

// Looks a normalised path up, name by name. *hostPath receives the host path
// of what was found.
EntryKind Lookup(const WindowsPath& path, std::string* hostPath);

// Where a file to create or replace goes: its folder must exist; the last
// name is matched to an existing entry without regard to case (whose host
// spelling is then kept), else taken as written. The status is
// ERROR_INVALID_NAME for a path that names no file or a name Windows
// forbids, ERROR_PATH_NOT_FOUND for a missing folder, else ERROR_SUCCESS.
Status ResolveFileToCreate(const WindowsPath& path, std::string* hostPath);

}  // namespace plat::portable
