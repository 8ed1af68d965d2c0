#include "app/uninstall.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/file_in_use.h"
#include "app/install_log.h"
#include "app/uninstall_places.h"
#include "app/uninstall_record.h"
#include "install/set_aside.h"
#include "platform/app_dialog.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/registry_write.h"
#include "platform/scoped_registry_key.h"
#include "platform/user.h"

namespace app {
namespace {

// Only keys below this one are removed when they become empty.
constexpr char kMakerKey[] = "Software\\Quillmar";
constexpr plat::Status kDirectoryNotEmpty = 145;  // ERROR_DIR_NOT_EMPTY
// The temporary copy waits this long (in 100 ms steps) for the original to end.
constexpr int kCleanupWaitSteps = 300;

bool IsGone(plat::DWORD error) {
  return error == static_cast<plat::DWORD>(plat::ERROR_FILE_NOT_FOUND) ||
         error == static_cast<plat::DWORD>(plat::ERROR_PATH_NOT_FOUND);
}

plat::HKEY RootOf(const std::string& root) {
  return root == "HKEY_LOCAL_MACHINE" ? plat::HKEY_LOCAL_MACHINE : plat::HKEY_CURRENT_USER;
}

plat::DWORD ViewFlag(int view) {
  return plat::ViewAccess(view == 32 ? plat::RegistryView::View32 : plat::RegistryView::View64);
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('\\', path.size() > 1 ? path.size() - 2 : 0);
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

// `window`: a box may ask to close a program that holds the file (not with /S).
bool RemoveFile(const RecordEntry& entry, bool window) {
  if (plat::DeleteFileA(entry.path.c_str())) {
    Log("file removed: %s", entry.path.c_str());
    return true;
  }
  const plat::DWORD error = plat::GetLastError();
  if (IsGone(error)) {
    Log("file already gone: %s", entry.path.c_str());
    return true;
  }
  // Loaded by an editor: renamed out of the editor's sight now, deleted at
  // the next restart. (A folder in the file's place is no file in use.)
  const bool inUse =
      install::IsInUseError(static_cast<plat::Status>(error)) && install::IsPlainFile(entry.path.c_str());
  if (inUse) {
    const install::SetAsideResult aside = install::SetAsideUntilRestart(entry.path.c_str());
    if (aside.done) {
      Log("file removed at the next restart: %s (in use; set aside as %s)", entry.path.c_str(),
          aside.asidePath.c_str());
      return true;
    }
    if (!aside.asidePath.empty()) {
      Log("file set aside but not given its name back: %s is now %s [error %ld]", entry.path.c_str(),
          aside.asidePath.c_str(), static_cast<long>(aside.putBackError));
    }
  }
  Log("file not removed: %s [error %lu]", entry.path.c_str(), static_cast<unsigned long>(error));
  if (!inUse) return false;
  if (window && UserRetriesHeldFile(nullptr, entry.path.c_str())) return RemoveFile(entry, window);
  Log("%s", InUseText(entry.path.c_str()).c_str());
  return false;
}

// The folders of the record's files, each once, in record order.
std::vector<std::string> FileFolders(const UninstallRecord& record) {
  std::vector<std::string> folders;
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind != RecordKind::File) continue;
    const std::string folder = ParentFolder(entry.path);
    bool listed = false;
    for (const std::string& known : folders) listed = listed || SamePath(known.c_str(), folder.c_str());
    if (!listed) folders.push_back(folder);
  }
  return folders;
}

// Files that earlier runs set aside in the record's folders, once free.
void RemoveSetAsideLeftovers(const UninstallRecord& record) {
  for (const std::string& folder : FileFolders(record)) {
    std::vector<std::string> removed;
    install::RemoveSetAsideLeftovers(folder.c_str(), &removed);
    for (const std::string& path : removed) Log("set-aside file removed: %s", path.c_str());
  }
}

bool RemoveValue(const RecordEntry& entry) {
  plat::Status status;
  {
    plat::ScopedRegistryKey key;
    status = plat::RegOpenKeyExA(RootOf(entry.root), entry.path.c_str(), 0,
                                 plat::KEY_SET_VALUE | ViewFlag(entry.view), key.Receive());
    if (status == plat::ERROR_SUCCESS) status = plat::RegDeleteValueA(key.Get(), entry.name.c_str());
  }
  if (status == plat::ERROR_SUCCESS || status == plat::ERROR_FILE_NOT_FOUND) {
    Log("preset value %s: %s (%d-bit view) %s\\%s", status == plat::ERROR_SUCCESS ? "removed" : "already gone",
        entry.root.c_str(), entry.view, entry.path.c_str(), entry.name.c_str());
    return true;
  }
  Log("preset value not removed: %s (%d-bit view) %s\\%s [error %ld]", entry.root.c_str(), entry.view,
      entry.path.c_str(), entry.name.c_str(), static_cast<long>(status));
  return false;
}

// Deletes the key when it has neither values nor subkeys, then its parents
// the same way, as long as they lie below the maker's key.
void RemoveEmptyMakerKeys(const RecordEntry& entry) {
  std::string path = entry.path;
  const std::size_t makerLength = sizeof kMakerKey - 1;
  while (path.size() >= makerLength && SamePath(path.substr(0, makerLength).c_str(), kMakerKey) &&
         (path.size() == makerLength || path[makerLength] == '\\')) {
    plat::ScopedRegistryKey key;
    if (plat::RegOpenKeyExA(RootOf(entry.root), path.c_str(), 0, plat::KEY_READ | ViewFlag(entry.view),
                            key.Receive()) != plat::ERROR_SUCCESS) {
      // Gone already (another value's pass removed it): look at the parent.
    } else {
      plat::DWORD subKeys = 1;
      plat::DWORD values = 1;
      const plat::Status status = plat::RegQueryInfoKeyA(key.Get(), &subKeys, &values);
      // Closed before the key is deleted.
      key.Close();
      if (status != plat::ERROR_SUCCESS || subKeys != 0 || values != 0) return;
      if (plat::RegDeleteKeyExA(RootOf(entry.root), path.c_str(), ViewFlag(entry.view), 0) != plat::ERROR_SUCCESS) {
        return;
      }
      Log("empty key removed: %s (%d-bit view) %s", entry.root.c_str(), entry.view, path.c_str());
    }
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos) return;
    path.resize(slash);
  }
}

// A folder the installations created, when it is empty.
void RemoveFolder(const RecordEntry& entry) {
  if (plat::RemoveDirectoryA(entry.path.c_str())) {
    Log("folder removed: %s", entry.path.c_str());
    return;
  }
  const plat::DWORD error = plat::GetLastError();
  if (error == static_cast<plat::DWORD>(kDirectoryNotEmpty)) {
    Log("folder kept (not empty): %s", entry.path.c_str());
  } else if (!IsGone(error)) {
    Log("folder not removed: %s [error %lu]", entry.path.c_str(), static_cast<unsigned long>(error));
  }
}

// Tells the user (a box unless /S) why nothing was removed.
int NothingRemoved(const CommandLine& line, const char* reason) {
  Log("nothing removed: %s", reason);
  Log("result: not uninstalled");
  if (!line.silent) {
    char text[256];
    std::snprintf(text, sizeof text, "The plug-ins can't be removed: %s.\nNothing was removed.", reason);
    plat::MessageBoxA(nullptr, text, kDisplayName, plat::MB_OK | plat::MB_ICONERROR);
  }
  return 1;
}

bool UserConfirms(const UninstallRecord& record) {
  std::string text = "Remove the Quillmar plug-ins from these folders?\n";
  for (const std::string& folder : FileFolders(record)) text += "\n" + folder;
  text += "\n\nOther files in these folders are not touched.";
  return plat::MessageBoxA(nullptr, text.c_str(), kDisplayName, plat::MB_YESNO | plat::MB_ICONQUESTION) ==
         plat::IDYES;
}

bool WasCreated(const UninstallRecord& record, const char* folder) {
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == RecordKind::Folder && SamePath(entry.path.c_str(), folder)) return true;
  }
  return false;
}

// The installer's copy and its folders. A running copy can't delete itself:
// a temporary copy of it does, once this process has ended.
void RemoveProgram(const UninstallPlaces& places, bool makerFolderCreated) {
  char self[discovery::kPathBufferSize];
  const bool running = ModulePath(nullptr, self) && SamePath(self, places.program);
  if (!running) {
    if (!plat::DeleteFileA(places.program) && !IsGone(plat::GetLastError())) {
      Log("installer copy not removed: %s", places.program);
    }
    plat::RemoveDirectoryA(places.programFolder);
    if (makerFolderCreated) plat::RemoveDirectoryA(places.makerFolder);
    return;
  }
  char temporaryFolder[plat::MAX_PATH + 1];
  const plat::DWORD folderLength = plat::GetTempPathA(sizeof temporaryFolder, temporaryFolder);
  if (folderLength == 0 || folderLength >= sizeof temporaryFolder) {
    Log("installer copy left in place: no temporary folder");
    return;
  }
  char temporary[discovery::kPathBufferSize];
  for (int attempt = 0; attempt < 256; ++attempt) {
    std::snprintf(temporary, sizeof temporary, "%s~qpun%04x.exe", temporaryFolder, static_cast<unsigned>(attempt));
    if (!plat::CopyFileA(self, temporary, plat::kTrue)) continue;
    char commandLine[3 * discovery::kPathBufferSize];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" /CLEANUP=\"%s\"%s%s%s", temporary, places.program,
                  makerFolderCreated ? " /CLEANUPDIR=\"" : "", makerFolderCreated ? places.makerFolder : "",
                  makerFolderCreated ? "\"" : "");
    if (plat::CreateProcessA(temporary, commandLine)) {
      Log("installer copy removed by %s once this program ends", temporary);
    } else {
      Log("installer copy left in place: the temporary copy did not start [error %lu]",
          static_cast<unsigned long>(plat::GetLastError()));
      plat::DeleteFileA(temporary);
    }
    return;
  }
  Log("installer copy left in place: no temporary copy could be made");
}

}  // namespace

int RunUninstall(const CommandLine& line) {
  UninstallPlaces places;
  if (!FindUninstallPlaces(&places)) return NothingRemoved(line, "the Program Files folder is unknown");
  UninstallRecord record;
  const char* reason = "";
  if (ReadRecordFile(places.record, &record, &reason) != RecordState::Read) return NothingRemoved(line, reason);
  Log("record read: %s", places.record);
  if (!line.silent && !UserConfirms(record)) {
    Log("result: declined, nothing removed");
    return 1;
  }

  // What could not be removed stays in the record, with the entry and the
  // installer's copy, so that the removal can be tried again.
  UninstallRecord left;
  RemoveSetAsideLeftovers(record);
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == RecordKind::File && !RemoveFile(entry, !line.silent)) left.Add(entry);
  }
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == RecordKind::Value && !RemoveValue(entry)) left.Add(entry);
  }
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == RecordKind::Value) RemoveEmptyMakerKeys(entry);
  }
  for (auto entry = record.entries.rbegin(); entry != record.entries.rend(); ++entry) {
    if (entry->kind != RecordKind::Folder) continue;
    if (SamePath(entry->path.c_str(), places.programFolder) || SamePath(entry->path.c_str(), places.makerFolder)) {
      continue;
    }
    RemoveFolder(*entry);
  }
  if (!left.entries.empty()) {
    for (const RecordEntry& entry : record.entries) {
      if (entry.kind == RecordKind::Folder) left.Add(entry);
    }
    if (!WriteRecordFile(places.programFolder, places.record, left)) Log("the record could not be updated");
    Log("result: uninstalled with failures (%u left in the record)", static_cast<unsigned>(left.entries.size()));
    return 1;
  }

  const plat::Status entryStatus =
      plat::RegDeleteKeyExA(plat::HKEY_LOCAL_MACHINE, kUninstallKey, 0, 0);
  const bool done = entryStatus == plat::ERROR_SUCCESS || entryStatus == plat::ERROR_FILE_NOT_FOUND;
  if (done) {
    Log("Apps-list entry removed: HKEY_LOCAL_MACHINE\\%s", kUninstallKey);
  } else {
    Log("Apps-list entry not removed [error %ld]", static_cast<long>(entryStatus));
  }
  if (plat::DeleteFileA(places.record)) Log("record removed: %s", places.record);
  RemoveProgram(places, WasCreated(record, places.makerFolder));
  Log("result: %s", done ? "uninstalled" : "uninstalled with failures");
  return done ? 0 : 1;
}

int RunCleanup(const CommandLine& line) {
  UninstallPlaces places;
  if (!FindUninstallPlaces(&places) || !SamePath(line.cleanup, places.program) ||
      (line.cleanupFolder[0] && !SamePath(line.cleanupFolder, places.makerFolder))) {
    return 2;
  }
  for (int step = 0; step < kCleanupWaitSteps; ++step) {
    if (plat::DeleteFileA(places.program) || IsGone(plat::GetLastError())) break;
    plat::Sleep(100);
  }
  plat::RemoveDirectoryA(places.programFolder);
  if (line.cleanupFolder[0]) plat::RemoveDirectoryA(places.makerFolder);
  char self[discovery::kPathBufferSize];
  if (ModulePath(nullptr, self)) plat::MoveFileExA(self, nullptr, plat::MOVEFILE_DELAY_UNTIL_REBOOT);
  return 0;
}

}  // namespace app
