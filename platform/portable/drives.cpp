#include "platform/portable/drives.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/file_writing.h"
#include "platform/portable/code_page_1252.h"
#include "platform/portable/machine.h"

namespace plat::portable {
namespace {

std::array<std::string, 26>& DriveFolders() {
  static std::array<std::string, 26> folders;
  return folders;
}

std::string& CurrentDirectoryStore() {
  static std::string text;
  return text;
}

int DriveIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

// A host file name as Windows text: UTF-8 names convert, any other bytes are
// taken as they are.
std::string WindowsName(const std::string& hostName) {
  return cp1252::IsValidUtf8(hostName) ? cp1252::FromUtf8(hostName) : hostName;
}

}  // namespace

const std::string& CurrentDirectory() { return CurrentDirectoryStore(); }

void SetCurrentDirectoryText(std::string text) { CurrentDirectoryStore() = std::move(text); }

bool Normalise(std::string_view windowsPath, WindowsPath* result) {
  return NormaliseWindowsPath(windowsPath, CurrentDirectory(), result);
}

bool DriveRoot(char drive, std::string* hostFolder) {
  const int index = DriveIndex(drive);
  if (index < 0 || DriveFolders()[index].empty()) return false;
  *hostFolder = DriveFolders()[index];
  return true;
}

EntryKind HostEntryKind(const std::string& hostPath) {
  struct stat info {};
  if (::stat(hostPath.c_str(), &info) != 0) return EntryKind::Missing;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  if (S_ISREG(info.st_mode)) return EntryKind::File;
  return EntryKind::Missing;  // devices, sockets and the like aren't files to Windows
}

std::string FindEntry(const std::string& hostFolder, std::string_view name) {
  if (!IsValidFileName(name)) return "";
  // The exact spelling first: no listing needed.
  const std::string spelled = cp1252::ToUtf8(name);
  if (HostEntryKind(hostFolder + "/" + spelled) != EntryKind::Missing) return spelled;
  // Otherwise the first match by host name, so that the choice doesn't
  // depend on the listing order when several names differ only in case.
  std::string found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(hostFolder, error)) {
    const std::string hostName = entry.path().filename().string();
    if (cp1252::SameName(WindowsName(hostName), name) && (found.empty() || hostName < found)) found = hostName;
  }
  return found;
}

EntryKind Lookup(const WindowsPath& path, std::string* hostPath) {
  std::string current;
  if (!DriveRoot(path.drive, &current)) return EntryKind::Missing;
  EntryKind kind = HostEntryKind(current);
  for (const auto& name : path.names) {
    if (kind != EntryKind::Folder) return EntryKind::Missing;
    const std::string hostName = FindEntry(current, name);
    if (hostName.empty()) return EntryKind::Missing;
    current += "/" + hostName;
    kind = HostEntryKind(current);
  }
  if (path.folderOnly && kind != EntryKind::Folder) return EntryKind::Missing;
  *hostPath = current;
  return kind;
}

// machine.h ------------------------------------------------------------------

void MapDrive(char letter, const std::string& hostFolder) {
  const int index = DriveIndex(letter);
  if (index >= 0) DriveFolders()[index] = hostFolder;
}

void UnmapAllDrives() {
  for (auto& folder : DriveFolders()) folder.clear();
  SetCurrentDirectoryText("");
}

bool ResolveExisting(const char* windowsPath, std::string* hostPath) {
  WindowsPath path;
  if (!windowsPath || !Normalise(windowsPath, &path)) return false;
  std::string found;
  if (Lookup(path, &found) == EntryKind::Missing) return false;
  if (hostPath) *hostPath = found;
  return true;
}

Status ResolveFileToCreate(const WindowsPath& path, std::string* hostPath) {
  if (path.folderOnly || path.names.empty()) return ERROR_INVALID_NAME;
  WindowsPath parent = path;
  parent.names.pop_back();
  parent.folderOnly = true;
  std::string folder;
  if (Lookup(parent, &folder) != EntryKind::Folder) return ERROR_PATH_NOT_FOUND;
  const std::string& name = path.names.back();
  if (!IsValidFileName(name)) return ERROR_INVALID_NAME;
  std::string hostName = FindEntry(folder, name);
  if (hostName.empty()) hostName = cp1252::ToUtf8(name);
  *hostPath = folder + "/" + hostName;
  return ERROR_SUCCESS;
}

}  // namespace plat::portable
