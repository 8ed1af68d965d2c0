#include "platform/testing/machine_setup.h"

#include <sys/stat.h>

#include <fstream>

#include "platform/portable/code_page_1252.h"
#include "platform/portable/drives.h"
#include "platform/portable/machine.h"

namespace plat::testing {
namespace {

using portable::EntryKind;

// The host path of the folder that a normalised path names, creating the
// folders that are missing (each name matched to an existing one without
// regard to case). Empty on failure.
std::string EnsureFolder(const portable::WindowsPath& path) {
  std::string current;
  if (!portable::DriveRoot(path.drive, &current) || portable::HostEntryKind(current) != EntryKind::Folder) return "";
  for (const std::string& name : path.names) {
    if (!portable::IsValidFileName(name)) return "";
    std::string hostName = portable::FindEntry(current, name);
    if (hostName.empty()) {
      hostName = portable::cp1252::ToUtf8(name);
      if (::mkdir((current + "/" + hostName).c_str(), 0777) != 0) return "";
    }
    current += "/" + hostName;
    if (portable::HostEntryKind(current) != EntryKind::Folder) return "";
  }
  return current;
}

}  // namespace

bool IsPortableBackend() { return true; }

bool ImportRegFile(const char* hostPath, std::string* error) {
  return portable::LoadRegFile(hostPath ? hostPath : "", error);
}

bool CreateFolder(const char* windowsPath) {
  portable::WindowsPath path;
  if (!windowsPath || !portable::Normalise(windowsPath, &path)) return false;
  return !EnsureFolder(path).empty();
}

// As CreateFileA with CREATE_ALWAYS: the folder must exist already.
bool WriteWholeFile(const char* windowsPath, const void* bytes, std::size_t size) {
  portable::WindowsPath path;
  std::string hostPath;
  if (!windowsPath || !portable::Normalise(windowsPath, &path) ||
      portable::ResolveFileToCreate(path, &hostPath) != ERROR_SUCCESS) {
    return false;
  }
  if (portable::HostEntryKind(hostPath) == EntryKind::Folder) return false;
  std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  return static_cast<bool>(out.flush());
}

}  // namespace plat::testing
