#include "app/uninstall.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/file_in_use.h"
#include "app/install_log.h"
#include "app/opened_path.h"
#include "app/uninstall_places.h"
#include "app/uninstall_record.h"
#include "install/set_aside.h"
#include "platform/app_dialog.h"
#include "platform/app_process.h"
#include "platform/app_shell.h"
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

// The root key of a value entry: a predefined key, or an account's own key
// under HKEY_USERS, open while that account's settings are loaded.
class EntryRoot {
 public:
  explicit EntryRoot(const std::string& root) {
    if (const char* account = AccountOfRoot(root)) {
      loaded_ = plat::RegOpenKeyExA(plat::HKEY_USERS, account, 0, plat::KEY_READ, key_.Receive()) == plat::ERROR_SUCCESS;
      predefined_ = nullptr;
    } else {
      predefined_ = root == "HKEY_LOCAL_MACHINE" ? plat::HKEY_LOCAL_MACHINE : plat::HKEY_CURRENT_USER;
    }
  }
  // False for an account whose settings are not loaded (it is not signed in).
  bool Loaded() const { return loaded_; }
  plat::HKEY Get() const { return predefined_ ? predefined_ : key_.Get(); }

 private:
  plat::ScopedRegistryKey key_;
  plat::HKEY predefined_;
  bool loaded_ = true;
};

plat::DWORD ViewFlag(int view) {
  return plat::ViewAccess(view == 32 ? plat::RegistryView::View32 : plat::RegistryView::View64);
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('\\', path.size() > 1 ? path.size() - 2 : 0);
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

// Through a handle checked to lie where the record says: a link planted in
// the folder since the installation leads nowhere else.
// `window`: a box may ask to close a program that holds the file (not with /S).
bool RemoveFile(const RecordEntry& entry, bool window) {
  plat::DWORD error = 0;
  switch (RemoveWhereNamed(entry.path.c_str(), false, &error)) {
    case Removal::Removed: Log("file removed: %s", entry.path.c_str()); return true;
    case Removal::Gone: Log("file already gone: %s", entry.path.c_str()); return true;
    case Removal::Elsewhere:
      Log("file not removed: %s leads elsewhere (a link on the way or a folder in its place)", entry.path.c_str());
      return false;
    case Removal::Failed: break;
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

// Through a checked handle: the record's folders may be a standard user's to
// swap for a link.
bool RemoveLeftoverWhereNamed(const char* path) {
  plat::DWORD error = 0;
  return RemoveWhereNamed(path, false, &error) == Removal::Removed;
}

// Files that earlier runs set aside in the record's folders, once free.
void RemoveSetAsideLeftovers(const UninstallRecord& record) {
  for (const std::string& folder : FileFolders(record)) {
    std::vector<std::string> removed;
    install::RemoveSetAsideLeftovers(folder.c_str(), &removed, RemoveLeftoverWhereNamed);
    for (const std::string& path : removed) Log("set-aside file removed: %s", path.c_str());
  }
}

bool RemoveValue(const RecordEntry& entry) {
  const EntryRoot root(entry.root);
  if (!root.Loaded()) {
    Log("preset value not removed: %s %s\\%s (that account's settings are not loaded: it is not signed in)",
        entry.root.c_str(), entry.path.c_str(), entry.name.c_str());
    return false;
  }
  plat::Status status;
  {
    plat::ScopedRegistryKey key;
    status = plat::RegOpenKeyExA(root.Get(), entry.path.c_str(), 0, plat::KEY_SET_VALUE | ViewFlag(entry.view),
                                 key.Receive());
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
  const EntryRoot root(entry.root);
  if (!root.Loaded()) return;
  std::string path = entry.path;
  const std::size_t makerLength = sizeof kMakerKey - 1;
  while (path.size() >= makerLength && SamePath(path.substr(0, makerLength).c_str(), kMakerKey) &&
         (path.size() == makerLength || path[makerLength] == '\\')) {
    plat::ScopedRegistryKey key;
    if (plat::RegOpenKeyExA(root.Get(), path.c_str(), 0, plat::KEY_READ | ViewFlag(entry.view),
                            key.Receive()) != plat::ERROR_SUCCESS) {
      // Gone already (another value's pass removed it): look at the parent.
    } else {
      plat::DWORD subKeys = 1;
      plat::DWORD values = 1;
      const plat::Status status = plat::RegQueryInfoKeyA(key.Get(), &subKeys, &values);
      // Closed before the key is deleted.
      key.Close();
      if (status != plat::ERROR_SUCCESS || subKeys != 0 || values != 0) return;
      if (plat::RegDeleteKeyExA(root.Get(), path.c_str(), ViewFlag(entry.view), 0) != plat::ERROR_SUCCESS) {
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
  plat::DWORD error = 0;
  switch (RemoveWhereNamed(entry.path.c_str(), true, &error)) {
    case Removal::Removed: Log("folder removed: %s", entry.path.c_str()); return;
    case Removal::Gone: return;
    case Removal::Elsewhere: Log("folder not removed: %s leads elsewhere", entry.path.c_str()); return;
    case Removal::Failed: break;
  }
  if (error == static_cast<plat::DWORD>(kDirectoryNotEmpty)) {
    Log("folder kept (not empty): %s", entry.path.c_str());
  } else {
    Log("folder not removed: %s [error %lu]", entry.path.c_str(), static_cast<unsigned long>(error));
  }
}

// The damaged records kept aside, once what they listed is removed or
// listed in the record.
void RemoveDamagedRecords(const UninstallPlaces& places, int count) {
  char aside[discovery::kPathBufferSize];
  for (int number = 1; number <= count; ++number) {
    if (DamagedRecordPath(places, number, aside) && plat::DeleteFileA(aside)) Log("damaged record removed: %s", aside);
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

// A new folder for the temporary copy, in the Windows folder's Temp, made by
// this call (never one found there) with an access list that lets only the
// system and administrators write: neither the user's own processes nor
// another user can change the copy before it runs. (The user's %TEMP% is
// theirs to write, even while this program runs elevated.)
bool MakeHelperFolder(char (&folder)[discovery::kPathBufferSize]) {
  char windows[plat::MAX_PATH + 1] = {};
  if (plat::SHGetFolderPathA(nullptr, plat::CSIDL_WINDOWS, nullptr, 0, windows) != 0 || windows[0] == '\0') {
    return false;
  }
  const char* separator = windows[std::strlen(windows) - 1] == '\\' ? "" : "\\";
  for (unsigned attempt = 0; attempt < 256; ++attempt) {
    if (std::snprintf(folder, sizeof folder, "%s%sTemp\\Quillmar uninstall %02x\\", windows, separator, attempt) >=
        static_cast<int>(sizeof folder)) {
      return false;
    }
    if (plat::CreateProtectedDirectoryA(folder, plat::kAdministratorsOnlyAccess)) return true;
    // Taken (perhaps planted): the next name. Any other failure ends the tries.
    if (plat::GetLastError() != static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS)) return false;
  }
  return false;
}

// The installer's copy and its folders. A running copy can't delete itself:
// a temporary copy of it does, once this process has ended.
void RemoveProgram(const UninstallPlaces& places, bool makerFolderCreated) {
  char self[discovery::kPathBufferSize];
  const bool running = ModulePath(nullptr, self) && SamePath(self, places.program);
  if (!running) {
    if (!plat::DeleteFileA(places.program) && !plat::IsNotFoundError(plat::GetLastError())) {
      Log("installer copy not removed: %s", places.program);
    }
    plat::RemoveDirectoryA(places.programFolder);
    if (makerFolderCreated) plat::RemoveDirectoryA(places.makerFolder);
    return;
  }
  char helperFolder[discovery::kPathBufferSize];
  char helper[discovery::kPathBufferSize];
  if (!MakeHelperFolder(helperFolder) ||
      std::snprintf(helper, sizeof helper, "%ssetup.exe", helperFolder) >= static_cast<int>(sizeof helper)) {
    Log("installer copy left in place: no folder of its own for the temporary copy");
    return;
  }
  if (plat::CopyFileA(self, helper, plat::kTrue)) {
    char commandLine[3 * discovery::kPathBufferSize];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" /CLEANUP=\"%s\"%s%s%s", helper, places.program,
                  makerFolderCreated ? " /CLEANUPDIR=\"" : "", makerFolderCreated ? places.makerFolder : "",
                  makerFolderCreated ? "\"" : "");
    if (plat::CreateProcessA(helper, commandLine)) {
      Log("installer copy removed by %s once this program ends", helper);
      return;
    }
    Log("installer copy left in place: the temporary copy did not start [error %lu]",
        static_cast<unsigned long>(plat::GetLastError()));
    // Through a handle checked to lie where named, not by the name alone.
    plat::DWORD error = 0;
    RemoveWhereNamed(helper, false, &error);
    plat::RemoveDirectoryA(helperFolder);
    return;
  }
  plat::RemoveDirectoryA(helperFolder);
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
  // Records an installation found damaged and kept aside: what can be read
  // of them is removed too.
  int damagedRecords = 0;
  for (char aside[discovery::kPathBufferSize];
       damagedRecords < kMaxDamagedRecords && DamagedRecordPath(places, damagedRecords + 1, aside) &&
       ReadDamagedRecordFile(aside, &record);
       ++damagedRecords) {
    Log("damaged record kept aside read as far as it can be: %s", aside);
  }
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
    if (WriteRecordFile(places.programFolder, places.record, left)) {
      RemoveDamagedRecords(places, damagedRecords);
    } else {
      Log("the record could not be updated");
    }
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
  RemoveDamagedRecords(places, damagedRecords);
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
    if (plat::DeleteFileA(places.program) || plat::IsNotFoundError(plat::GetLastError())) break;
    plat::Sleep(100);
  }
  plat::RemoveDirectoryA(places.programFolder);
  if (line.cleanupFolder[0]) plat::RemoveDirectoryA(places.makerFolder);
  char self[discovery::kPathBufferSize];
  // The temporary copy and its own folder go at the next start of Windows.
  if (ModulePath(nullptr, self)) {
    plat::MoveFileExA(self, nullptr, plat::MOVEFILE_DELAY_UNTIL_REBOOT);
    const std::string folder = ParentFolder(self);
    plat::MoveFileExA(folder.substr(0, folder.size() - 1).c_str(), nullptr, plat::MOVEFILE_DELAY_UNTIL_REBOOT);
  }
  return 0;
}

}  // namespace app
