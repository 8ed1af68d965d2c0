#include "install/install_outcome.h"

#include "install/payload_architecture.h"

namespace install {
namespace {

const char* KindName(InstallProblemKind kind) {
  switch (kind) {
    case InstallProblemKind::Refused: return "refused";
    case InstallProblemKind::FileFailed: return "file failed";
    case InstallProblemKind::TemporaryFileLeft: return "temporary file left";
    case InstallProblemKind::OldFileLeftAside: return "old file left aside";
    case InstallProblemKind::ValueFailed: return "value failed";
    case InstallProblemKind::MachineValueFailed: return "machine value not written";
  }
  return "?";
}

}  // namespace

bool InstallOutcome::HasFailure() const {
  if (stoppedEarly) return true;
  for (const InstallProblem& problem : problems) {
    if (problem.kind != InstallProblemKind::MachineValueFailed) return true;
  }
  return false;
}

bool InstallOutcome::NoLoadablePlugin() const {
  return payloadMachines != discovery::kMachinesUnknown && buildsChosen.empty();
}

std::string InstallOutcome::NoLoadablePluginSentence() const {
  const std::string payload = ", and this installer has " + MachineSetText(payloadMachines) + " ones only.";
  if (hostMachines == discovery::kMachinesUnknown) {
    return "No plug-in was installed: neither the editor's nor the system's kind of plug-ins is known" + payload;
  }
  return "No plug-in was installed: this editor loads " + MachineSetText(hostMachines) + " plug-ins" + payload;
}

std::string InstallOutcome::Describe() const {
  std::string text;
  for (const std::string& name : replacedInUse) text += name + ": " + kReplacedInUse + '\n';
  for (const InstallProblem& problem : problems) {
    text += std::string(KindName(problem.kind)) + ": " + problem.resource + " (" + problem.subject + "): " +
            problem.reason;
    if (problem.error != 0) text += " [error " + std::to_string(problem.error) + "]";
    text += '\n';
  }
  if (stoppedEarly) text += "stopped at " + stopResource + ": " + stopReason + '\n';
  return text;
}

}  // namespace install
