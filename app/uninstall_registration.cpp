#include "app/uninstall_registration.h"

#include <cstdio>
#include <cstring>

#include "app/install_log.h"
#include "app/maker_url.h"
#include "app/uninstall_places.h"
#include "app/uninstall_record.h"
#include "app/version_resource.h"
#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/registry_write.h"
#include "platform/scoped_registry_key.h"

namespace app {
namespace {

// Makes one folder level; adds it to the record when this call created it.
bool MakeFolder(const char* path, UninstallRecord* record) {
  if (plat::CreateDirectoryA(path, nullptr)) {
    record->Add(RecordEntry{RecordKind::Folder, path, "", 0, ""});
    return true;
  }
  const plat::DWORD error = plat::GetLastError();
  if (error == static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS)) return true;
  Log("cannot create %s [error %lu]", path, static_cast<unsigned long>(error));
  return false;
}

// Renames a damaged record to the first free "uninstall-damaged-N.dat": it is
// never overwritten, and the uninstall reads what it can of it.
bool KeepDamagedRecordAside(const UninstallPlaces& places, char (&aside)[discovery::kPathBufferSize]) {
  for (int number = 1; number <= kMaxDamagedRecords; ++number) {
    if (!DamagedRecordPath(places, number, aside)) return false;
    if (plat::MoveFileExA(places.record, aside, 0)) return true;
    const plat::DWORD error = plat::GetLastError();
    if (error != static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS) &&
        error != static_cast<plat::DWORD>(plat::ERROR_FILE_EXISTS)) {
      return false;
    }
  }
  return false;
}

// The files the record lists plus the installer's copy, in KB rounded up.
plat::DWORD EstimatedSizeKb(const UninstallRecord& record, const char* program) {
  std::uint64_t total = 0;
  std::uint64_t size = 0;
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == RecordKind::File && plat::GetFileSizeOfPath(entry.path.c_str(), &size)) total += size;
  }
  if (plat::GetFileSizeOfPath(program, &size)) total += size;
  const std::uint64_t kb = (total + 1023) / 1024;
  return kb > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<plat::DWORD>(kb);
}

plat::Status SetText(plat::HKEY key, const char* name, const char* text) {
  return plat::RegSetValueExA(key, name, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(text),
                              static_cast<plat::DWORD>(std::strlen(text) + 1));
}

plat::Status SetNumber(plat::HKEY key, const char* name, plat::DWORD number) {
  return plat::RegSetValueExA(key, name, 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&number),
                              sizeof number);
}

void WriteUninstallEntry(plat::HMODULE program, const UninstallPlaces& places, const UninstallRecord& record) {
  plat::ScopedRegistryKey key;
  plat::Status status = plat::RegCreateKeyExA(plat::HKEY_LOCAL_MACHINE, kUninstallKey, 0, nullptr,
                                              plat::REG_OPTION_NON_VOLATILE, plat::KEY_SET_VALUE, nullptr,
                                              key.Receive(), nullptr);
  if (status != plat::ERROR_SUCCESS) {
    Log("Apps-list entry not written: HKEY_LOCAL_MACHINE\\%s [error %ld]", kUninstallKey, static_cast<long>(status));
    return;
  }
  char version[kVersionTextSize];
  unsigned major = 0;
  unsigned minor = 0;
  ProductVersionText(program, version, &major, &minor);
  char uninstall[discovery::kPathBufferSize + 16];
  char quietUninstall[discovery::kPathBufferSize + 24];
  char icon[discovery::kPathBufferSize + 4];
  std::snprintf(uninstall, sizeof uninstall, "\"%s\" /UNINSTALL", places.program);
  std::snprintf(quietUninstall, sizeof quietUninstall, "\"%s\" /UNINSTALL /S", places.program);
  std::snprintf(icon, sizeof icon, "%s,0", places.program);

  const plat::Status statuses[] = {
      SetText(key.Get(), "DisplayName", kDisplayName),
      SetText(key.Get(), "Publisher", kPublisher),
      SetText(key.Get(), "DisplayVersion", version),
      SetNumber(key.Get(), "VersionMajor", major),
      SetNumber(key.Get(), "VersionMinor", minor),
      SetText(key.Get(), "URLInfoAbout", kMakerUrl),
      SetText(key.Get(), "InstallLocation", places.programFolder),
      SetText(key.Get(), "DisplayIcon", icon),
      SetNumber(key.Get(), "EstimatedSize", EstimatedSizeKb(record, places.program)),
      SetText(key.Get(), "UninstallString", uninstall),
      SetText(key.Get(), "QuietUninstallString", quietUninstall),
      SetNumber(key.Get(), "NoModify", 1),
      SetNumber(key.Get(), "NoRepair", 1),
  };
  key.Close();
  for (plat::Status value : statuses) {
    if (value != plat::ERROR_SUCCESS) {
      Log("Apps-list entry incomplete: HKEY_LOCAL_MACHINE\\%s [error %ld]", kUninstallKey, static_cast<long>(value));
      return;
    }
  }
  Log("Apps-list entry written: HKEY_LOCAL_MACHINE\\%s", kUninstallKey);
}

}  // namespace

bool ValueEntry(const install::PresetValueWrite& write, RecordEntry* entry) {
  const std::size_t slash = write.value.rfind('\\');
  if (slash == std::string::npos || slash == 0) return false;
  const int view = write.view == plat::RegistryView::View64   ? 64
                   : write.view == plat::RegistryView::View32 ? 32
                                                              : OwnRegistryView();
  *entry = RecordEntry{RecordKind::Value, write.value.substr(0, slash), write.root, view, write.value.substr(slash + 1)};
  return true;
}

void RegisterInstallation(plat::HMODULE program, const install::InstallOutcome& outcome, const char* installFolder,
                          bool folderCreated) {
  if (outcome.filesWritten.empty() && outcome.valuesWritten.empty()) return;
  UninstallPlaces places;
  if (!FindUninstallPlaces(&places)) {
    Log("uninstall not registered: the Program Files folder is unknown");
    return;
  }
  const char* reason = "";
  UninstallRecord record;
  if (ReadRecordFile(places.record, &record, &reason) == RecordState::Damaged) {
    char aside[discovery::kPathBufferSize];
    if (!KeepDamagedRecordAside(places, aside)) {
      Log("uninstall not registered: the earlier record is damaged (%s) and could not be kept aside; it is left "
          "as it was",
          reason);
      return;
    }
    Log("the earlier record is damaged (%s): kept aside as %s, and the uninstall still removes what it can read "
        "of it; a new record is started",
        reason, aside);
    record.entries.clear();
  }
  if (!MakeFolder(places.makerFolder, &record) || !MakeFolder(places.programFolder, &record)) return;

  char self[discovery::kPathBufferSize];
  if (!ModulePath(program, self)) {
    Log("uninstall not registered: the program's own path is unknown");
    return;
  }
  if (!SamePath(self, places.program) && !plat::CopyFileA(self, places.program, plat::kFalse)) {
    Log("uninstall not registered: cannot copy the installer to %s [error %lu]", places.program,
        static_cast<unsigned long>(plat::GetLastError()));
    return;
  }

  if (folderCreated) record.Add(RecordEntry{RecordKind::Folder, installFolder, "", 0, ""});
  for (const std::string& name : outcome.filesWritten) {
    record.Add(RecordEntry{RecordKind::File, std::string(installFolder) + name, "", 0, ""});
  }
  // The current user's values are recorded under the account's own key in
  // HKEY_USERS: the uninstall, perhaps run by another administrator, removes
  // them from this account, never from its own.
  char account[192];
  const bool accountKnown = plat::GetProcessAccountSid(account, sizeof account) != 0;
  for (const install::PresetValueWrite& write : outcome.presetWrites) {
    RecordEntry entry;
    if (write.status != plat::ERROR_SUCCESS || !ValueEntry(write, &entry)) continue;
    if (accountKnown && entry.root == "HKEY_CURRENT_USER") entry.root = AccountRoot(account);
    record.Add(entry);
  }
  if (!WriteRecordFile(places.programFolder, places.record, record)) {
    Log("uninstall not registered: cannot write the record %s", places.record);
    return;
  }
  Log("record written: %s", places.record);
  WriteUninstallEntry(program, places, record);
}

}  // namespace app
