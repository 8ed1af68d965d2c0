#include "app/command_line_run.h"

#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/folder_entries.h"
#include "app/install_log.h"
#include "app/instance_guard.h"
#include "app/installation_run.h"
#include "app/installer_state.h"
#include "app/uninstall.h"
#include "app/uninstall_places.h"
#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "install/install_path.h"
#include "platform/app_dialog.h"
#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"

namespace app {
namespace {

// On the console of the parent when it has one (a GUI program has none of
// its own); else in a box, unless the run is to be silent.
void ShowText(const char* text, bool silent, plat::UINT icon) {
  if (plat::AttachConsole(plat::ATTACH_PARENT_PROCESS)) {
    const plat::ScopedHandle console(plat::CreateFileA("CONOUT$", plat::GENERIC_WRITE, plat::FILE_SHARE_WRITE,
                                                       nullptr, plat::OPEN_EXISTING, 0, nullptr));
    if (console) {
      plat::DWORD written = 0;
      plat::WriteFile(console.Get(), "\r\n", 2, &written, nullptr);
      for (const char* line = text; *line;) {
        const char* end = std::strchr(line, '\n');
        const std::size_t length = end ? static_cast<std::size_t>(end - line) : std::strlen(line);
        plat::WriteFile(console.Get(), line, static_cast<plat::DWORD>(length), &written, nullptr);
        plat::WriteFile(console.Get(), "\r\n", 2, &written, nullptr);
        line += length + (end ? 1 : 0);
      }
      return;
    }
  }
  if (!silent) plat::MessageBoxA(nullptr, text, kDisplayName, plat::MB_OK | icon);
}

// The folder of /DIR, else the first entry the folder list would show that
// a machine-wide source named.
bool ChooseFolder(const CommandLine& line) {
  if (line.dir[0]) {
    std::memcpy(install::InstallPath, line.dir, std::strlen(line.dir) + 1);
    return true;
  }
  for (std::size_t i = 0; i < discovery::kCandidateCount; ++i) {
    const discovery::FolderCandidate& candidate = discovery::CandidateList[i];
    if (candidate.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    if (!discovery::FolderEntryText(candidate, text)) continue;
    // Unattended and elevated, a folder that only the current user's keys
    // name (a standard user can write them) is not taken unasked: /DIR or
    // the window can still choose it.
    if (discovery::NamedOnlyByCurrentUser(i)) {
      Log("not taken without /DIR: %s (named only by the current user's settings)", text);
      continue;
    }
    static_assert(sizeof text == sizeof install::InstallPath);
    std::memcpy(install::InstallPath, text, sizeof text);
    return true;
  }
  return false;
}

int RunSilentInstall(plat::HINSTANCE instance, const CommandLine& line) {
  Log("unattended installation");
  discovery::DiscoverPluginFolders();
  LogFolderEntries();
  if (!ChooseFolder(line)) {
    Log("result: no target folder");
    return kExitNoTargetFolder;
  }
  switch (InstallIntoInstallPath(instance, line.skips, line.skipCount, nullptr)) {
    case RunResult::Installed: return kExitDone;
    case RunResult::InstalledWithFailures: return kExitWithFailures;
    case RunResult::NoLoadablePlugin: return kExitNoLoadablePlugin;
    case RunResult::FolderUnusable: return kExitNoTargetFolder;
  }
  return kExitWithFailures;
}

}  // namespace

int RunWithArguments(plat::HINSTANCE instance, const char* arguments) {
  static CommandLine line;
  if (!ParseCommandLine(arguments, &line)) {
    static char text[sizeof line.error + 1024];
    std::snprintf(text, sizeof text, "%s\n\n%s", line.error, kUsage);
    ShowText(text, line.silent, plat::MB_ICONERROR);
    return kExitBadCommandLine;
  }
  if (line.help) {
    ShowText(kUsage, false, plat::MB_ICONINFORMATION);
    return kExitDone;
  }
  if (line.cleanup[0]) return RunCleanup(line);

  const InstanceGuard guard;
  if (guard.AnotherInstanceRuns()) return kExitAnotherInstance;
  // A log that can't be created leaves the run as it is.
  if (line.log[0]) OpenLog(line.log);
  Instance = instance;
  int status = kExitDone;
  if (line.uninstall) {
    status = RunUninstall(line);
  } else if (line.silent) {
    status = RunSilentInstall(instance, line);
  } else {
    status = RunInstallerWindow(instance);
  }
  CloseLog();
  return status;
}

}  // namespace app
