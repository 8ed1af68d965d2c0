#include "install/install_resource.h"

#include "install/install_outcome.h"
#include "install/install_path.h"
#include "install/payload_architecture.h"
#include "install/preset_table.h"
#include "install/registry_value.h"
#include "install/resource_decision.h"
#include "install/safe_file_write.h"

namespace install {
namespace {

InstallProblem Problem(InstallProblemKind kind, const char* resource, std::string subject, std::string reason,
                       plat::Status error) {
  return InstallProblem{kind, resource, std::move(subject), std::move(reason), error};
}

// Where a preset value write went, as text: "HKEY_LOCAL_MACHINE\<key>\<value>"
// followed by " (64-bit view)" or " (32-bit view)" when a view was named.
std::string WrittenValueText(const char* rootName, plat::RegistryView view, const std::string& value) {
  std::string text = std::string(rootName) + "\\" + value;
  if (view != plat::RegistryView::Default) text += std::string(" (") + plat::ViewName(view) + ")";
  return text;
}

void WritePresets(const ResourceDecision& decision, const char* resource, InstallOutcome* outcome) {
  const PresetRow& row = *decision.preset;
  for (int number = 1; number <= row.count; ++number) {
    char valueName[kValueNameSize];
    FormatPresetValueName(row, number, valueName);
    const plat::BYTE* bytes = decision.bytes + static_cast<plat::DWORD>(number - 1) * row.bytesPerValue;
    const RegistryWriteResult result = WriteRegistryValue(valueName, row.keyPath, bytes, row.bytesPerValue);
    if (!outcome) continue;
    const std::string value = std::string(row.keyPath) + "\\" + valueName;
    for (const RegistryValueWrite& write : result) {
      const bool machine = write.root == plat::HKEY_LOCAL_MACHINE;
      const char* rootName = machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
      outcome->presetWrites.push_back(PresetValueWrite{rootName, write.view, value, write.status});
      const std::string text = WrittenValueText(rootName, write.view, value);
      if (write.status == plat::ERROR_SUCCESS) {
        outcome->valuesWritten.push_back(text);
      } else {
        outcome->problems.push_back(
            Problem(machine ? InstallProblemKind::MachineValueFailed : InstallProblemKind::ValueFailed, resource,
                    text, "value not written", write.status));
      }
    }
  }
}

void InstallFile(const ResourceDecision& decision, const char* resource, InstallOutcome* outcome) {
  const SafeWriteResult result = WriteFileSafely(InstallPath, decision.targetPath, decision.bytes, decision.size);
  if (!outcome) return;
  if (result.written) {
    outcome->filesWritten.push_back(decision.normalisedName);
    if (!result.oldFileSetAside.empty()) outcome->replacedInUse.push_back(decision.normalisedName);
    return;
  }
  outcome->problems.push_back(
      Problem(InstallProblemKind::FileFailed, resource, decision.normalisedName, result.failedStep, result.error));
  outcome->problems.back().heldByAnotherProgram = result.heldByAnotherProgram;
  if (!result.temporaryLeft.empty()) {
    outcome->problems.push_back(Problem(InstallProblemKind::TemporaryFileLeft, resource, result.temporaryLeft,
                                        "temporary file not removed", result.removeError));
  }
  if (!result.oldFileLeftAt.empty()) {
    outcome->problems.push_back(Problem(InstallProblemKind::OldFileLeftAside, resource, result.oldFileLeftAt,
                                        "the old file could not be given its name back", result.putBackError));
  }
}

}  // namespace

plat::BOOL InstallResource(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param) {
  auto* outcome = reinterpret_cast<InstallOutcome*>(param);
  const ResourceDecision decision = DecideResource(module, type, name);
  const std::string resource = PayloadResourceText(type, name);
  switch (decision.action) {
    case ResourceAction::Stop:
      if (outcome) {
        outcome->stoppedEarly = true;
        outcome->stopResource = resource;
        outcome->stopReason = decision.reason;
      }
      return plat::kFalse;
    case ResourceAction::Refuse:
      if (outcome) {
        outcome->problems.push_back(Problem(InstallProblemKind::Refused, resource.c_str(),
                                            decision.normalisedName, decision.reason, 0));
      }
      return plat::kTrue;
    case ResourceAction::Skip:
      if (outcome) outcome->skipped.push_back(SkippedResource{resource, decision.skipName});
      return plat::kTrue;
    case ResourceAction::Presets:
      WritePresets(decision, resource.c_str(), outcome);
      return plat::kTrue;
    case ResourceAction::File:
      InstallFile(decision, resource.c_str(), outcome);
      return plat::kTrue;
  }
  return plat::kTrue;
}

}  // namespace install
