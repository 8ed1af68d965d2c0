#include "app/installation_run.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/file_in_use.h"
#include "app/host_machines.h"
#include "app/install_log.h"
#include "app/opened_path.h"
#include "app/uninstall_places.h"
#include "app/uninstall_registration.h"
#include "discovery/maker_folder.h"
#include "discovery/path_text.h"
#include "install/install_path.h"
#include "install/install_payload.h"
#include "install/install_resource.h"
#include "install/payload_architecture.h"
#include "install/plugin_builds.h"
#include "install/resource_decision.h"
#include "install/set_aside.h"
#include "install/skip_list.h"
#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_handles.h"
#include "platform/files.h"

namespace app {
namespace {

// The payload files that are already in the folder, found with the same
// decisions the installation takes: the log says "replaced" for them.
plat::BOOL NoteExistingTarget(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param) {
  const install::ResourceDecision decision = install::DecideResource(module, type, name);
  std::uint64_t size = 0;
  if (decision.action == install::ResourceAction::File && plat::GetFileSizeOfPath(decision.targetPath, &size)) {
    reinterpret_cast<std::vector<std::string>*>(param)->push_back(decision.normalisedName);
  }
  return decision.action == install::ResourceAction::Stop ? plat::kFalse : plat::kTrue;
}

// The payload files that the installation will write and that are already
// in the folder: the top-level ones and the builds chosen for the host.
std::vector<std::string> ExistingTargets(plat::HMODULE program, discovery::MachineSet hostMachines) {
  std::vector<std::string> existing;
  const auto param = reinterpret_cast<plat::LONG_PTR>(&existing);
  plat::EnumResourceNamesA(program, plat::MakeIntResourceA(install::kPayloadResourceType), NoteExistingTarget, param);
  for (const install::PluginBuild& build : install::ChoosePluginBuilds(program, hostMachines).chosen) {
    install::VisitBuild(program, build, NoteExistingTarget, param);
  }
  return existing;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& listed : names) {
    if (listed == name) return true;
  }
  return false;
}

// A file held so that it could be neither replaced nor set aside.
bool IsHeldFile(const install::InstallProblem& problem) {
  return problem.kind == install::InstallProblemKind::FileFailed && problem.heldByAnotherProgram;
}

// Each held file in turn: the box names its holder; Retry installs that
// resource again (and asks again should it still fail), Cancel leaves it.
void RetryHeldFiles(plat::HMODULE program, plat::HWND window, install::InstallOutcome* outcome) {
  for (std::size_t i = 0; i < outcome->problems.size();) {
    const install::InstallProblem problem = outcome->problems[i];
    const std::string path = std::string(install::InstallPath) + problem.subject;
    if (!IsHeldFile(problem) || !UserRetriesHeldFile(window, path.c_str())) {
      ++i;
      continue;
    }
    outcome->problems.erase(outcome->problems.begin() + static_cast<std::ptrdiff_t>(i));
    // The resource as the problem names it: a build with its folder in front.
    install::VisitBuild(program, install::PluginBuildOfText(problem.resource), install::InstallResource,
                        reinterpret_cast<plat::LONG_PTR>(outcome));
  }
}

void LogOutcome(const install::InstallOutcome& outcome, const std::vector<std::string>& existing) {
  for (const std::string& name : outcome.filesWritten) {
    const char* what = Contains(outcome.replacedInUse, name) ? install::kReplacedInUse
                       : Contains(existing, name)            ? "replaced"
                                                             : "written";
    Log("file %s: %s%s", what, install::InstallPath, name.c_str());
  }
  for (const install::SkippedResource& skipped : outcome.skipped) {
    Log("skipped: %s (component %s left out)", skipped.resource.c_str(), skipped.skipName.c_str());
  }
  for (const install::PresetValueWrite& write : outcome.presetWrites) {
    if (write.status != plat::ERROR_SUCCESS) continue;
    // The current user's Software key is one in both views: its view is not named.
    const bool viewNamed = write.view != plat::RegistryView::Default;
    Log("preset value written: %s%s%s%s %s", write.root.c_str(), viewNamed ? " (" : "", plat::ViewName(write.view),
        viewNamed ? ")" : "", write.value.c_str());
  }
  for (const install::InstallProblem& problem : outcome.problems) {
    const char* what = "refused";
    switch (problem.kind) {
      case install::InstallProblemKind::Refused: what = "refused"; break;
      case install::InstallProblemKind::FileFailed: what = "file not written"; break;
      case install::InstallProblemKind::TemporaryFileLeft: what = "temporary file left"; break;
      case install::InstallProblemKind::OldFileLeftAside: what = "old file left aside"; break;
      case install::InstallProblemKind::ValueFailed:
      case install::InstallProblemKind::MachineValueFailed: what = "preset value not written"; break;
    }
    Log("%s: %s (%s): %s [error %ld]", what, problem.resource.c_str(), problem.subject.c_str(),
        problem.reason.c_str(), static_cast<long>(problem.error));
    // Held even against renaming: the log names who holds it.
    if (IsHeldFile(problem)) {
      Log("%s", InUseText((std::string(install::InstallPath) + problem.subject).c_str()).c_str());
    }
  }
  if (outcome.stoppedEarly) {
    Log("stopped at %s: %s", outcome.stopResource.c_str(), outcome.stopReason.c_str());
  }
  for (const std::string& build : outcome.buildsLeftOut) {
    Log("build left out: %s (the editor loads %s plug-ins)", build.c_str(),
        install::MachineSetText(outcome.hostMachines).c_str());
  }
  if (outcome.NoLoadablePlugin()) Log("%s", outcome.NoLoadablePluginSentence().c_str());
}

// A folder named as the maker's: one the installations make for themselves.
bool IsMakerFolder(const char* folder) {
  const std::size_t length = std::strlen(folder);
  const std::size_t makerLength = sizeof discovery::kMakerFolder - 1;
  return length > makerLength && folder[length - makerLength - 1] == '\\' &&
         SamePath(folder + length - makerLength, discovery::kMakerFolder);
}

}  // namespace

RunResult InstallIntoInstallPath(plat::HMODULE program, const char* const* skipNames, std::size_t skipCount,
                                 plat::HWND window) {
  Log("chosen folder: %s", install::InstallPath);
  // Every way of choosing refuses such a text already; the record must never hold one.
  if (!discovery::IsPlainFolderText(install::InstallPath)) {
    Log("result: the folder is not named plainly (. or .. or a control character)");
    return RunResult::FolderUnusable;
  }
  // Every level of the folder is held open while the payload is written, so
  // that none can be swapped for a link meanwhile; a folder made here gets a
  // protected access list, so that no user can plant anything in it.
  FolderPin pin;
  bool missing = false;
  bool created = false;
  if (!pin.Hold(install::InstallPath, &missing)) {
    created = missing && plat::CreateProtectedDirectoryA(install::InstallPath, plat::kReadableByUsersAccess) != 0;
    if (!created) {
      Log("result: the folder can be neither entered nor created [error %lu]",
          static_cast<unsigned long>(plat::GetLastError()));
      return RunResult::FolderUnusable;
    }
    Log("folder created: %s", install::InstallPath);
    if (!pin.Hold(install::InstallPath, &missing)) {
      Log("result: the folder made can't be opened [error %lu]", static_cast<unsigned long>(plat::GetLastError()));
      return RunResult::FolderUnusable;
    }
  }
  if (!LiesWhereNamed(pin.Deepest(), install::InstallPath)) {
    Log("result: the folder is refused: it leads elsewhere (a link or junction on the way)");
    return RunResult::FolderUnusable;
  }
  if (!created && IsMakerFolder(install::InstallPath)) {
    plat::BOOL administration = plat::kFalse;
    if (!plat::IsOwnedByAdministration(pin.Deepest(), &administration) || !administration) {
      Log("result: the folder is refused: %s exists and belongs to an account other than the administrators' or the "
          "system's (remove it, or choose another folder)",
          install::InstallPath);
      return RunResult::FolderUnusable;
    }
  }
  plat::SetCurrentDirectoryA(install::InstallPath);
  for (std::size_t i = 0; i < skipCount; ++i) install::AddSkipName(skipNames[i]);

  // Files that earlier runs set aside, once nothing holds them any more.
  std::vector<std::string> leftovers;
  install::RemoveSetAsideLeftovers(install::InstallPath, &leftovers);
  for (const std::string& path : leftovers) Log("set-aside file removed: %s", path.c_str());

  const HostMachines host = MachinesOfInstallPath();
  Log("plug-ins for: %s (%s)", install::MachineSetText(host.machines).c_str(),
      host.fromEditor ? "the editor's" : "the system's: the editor's are not known");
  const std::vector<std::string> existing = LogOpen() ? ExistingTargets(program, host.machines)
                                                      : std::vector<std::string>{};
  install::InstallOutcome outcome = install::InstallPayload(program, host.machines);
  if (window) RetryHeldFiles(program, window, &outcome);
  LogOutcome(outcome, existing);
  RegisterInstallation(program, outcome, install::InstallPath, created);
  if (outcome.NoLoadablePlugin()) {
    Log("result: no plug-in installed%s", outcome.HasFailure() ? ", and with failures" : "");
    return RunResult::NoLoadablePlugin;
  }
  const bool failed = outcome.HasFailure();
  Log("result: %s", failed ? "installed with failures" : "installed");
  return failed ? RunResult::InstalledWithFailures : RunResult::Installed;
}

}  // namespace app
