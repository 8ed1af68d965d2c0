#include "install/resource_decision.h"

#include <cstring>
#include <vector>

#include "install/file_name_check.h"
#include "install/install_path.h"
#include "install/payload_architecture.h"
#include "install/resource_name.h"
#include "install/skip_list.h"
#include "platform/text.h"

namespace install {
namespace {

ResourceDecision Stop(const char* reason) {
  ResourceDecision decision;
  decision.action = ResourceAction::Stop;
  decision.reason = reason;
  return decision;
}

void Refuse(ResourceDecision* decision, std::string reason) {
  decision->action = ResourceAction::Refuse;
  decision->reason = std::move(reason);
}

// The install folder must end with its backslash, so that the name is added
// inside it and never to the folder's own name. The folder is stepped through
// by character: in a double-byte code page a character's second byte may be
// 0x5C ("表" is 95 5C in code page 932) without being a backslash.
bool InstallFolderIsSet() {
  if (!std::memchr(InstallPath, '\0', kInstallPathSize)) return false;
  const char* last = nullptr;
  for (const char* p = InstallPath; *p != '\0'; p = plat::CharNextA(p)) last = p;
  return last && *last == '\\' && last[1] == '\0';
}

}  // namespace

std::string ResourceNameText(const char* name) {
  if (!plat::IsIntResource(name)) return name;
  std::string text = "#";
  text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return text;
}

ResourceDecision DecideResource(plat::HMODULE module, const char* type, const char* name) {
  const plat::HRSRC found = plat::FindResourceA(module, name, type);
  if (!found) return Stop("resource not found");
  const plat::DWORD size = plat::SizeofResource(module, found);
  if (size == 0) return Stop("empty resource");
  const void* bytes = plat::LoadResource(module, found);
  if (!bytes) return Stop("resource cannot be loaded");

  ResourceDecision decision;
  decision.bytes = static_cast<const plat::BYTE*>(bytes);
  decision.size = size;
  decision.machine = discovery::PeMachineOf(decision.bytes, size);
  if (plat::IsIntResource(name)) {
    Refuse(&decision, "numbered resource");
    return decision;
  }
  // The enumerator's copy of the name stays as it is; the normalised name is
  // the decision's own.
  std::vector<char> normalised(name, name + std::strlen(name) + 1);
  NormaliseResourceName(normalised.data());
  decision.normalisedName = normalised.data();
  const char* normalisedName = decision.normalisedName.c_str();

  // A build that a host of its folder's machine could not load.
  if (const PayloadArchitecture* architecture = ArchitectureOfResourceType(type)) {
    if (decision.machine != architecture->machine) {
      Refuse(&decision, decision.machine == discovery::PeMachine::Unknown
                            ? std::string("not a program file, in the ") + architecture->folder + " folder"
                            : std::string("built for ") + MachineName(decision.machine) + ", in the " +
                                  architecture->folder + " folder");
      return decision;
    }
  }

  if (const char* skipName = FindSkipName(normalisedName)) {
    decision.action = ResourceAction::Skip;
    decision.skipName = skipName;
    return decision;
  }

  if (const PresetRow* row = FindPresetRow(normalisedName)) {
    decision.preset = row;
    if (size < row->RequiredSize()) {
      Refuse(&decision, "preset too short: " + std::to_string(size) + " of " + std::to_string(row->RequiredSize()) +
                            " bytes");
    } else {
      decision.action = ResourceAction::Presets;
    }
    return decision;
  }

  if (!InstallFolderIsSet()) {
    Refuse(&decision, "no install folder");
    return decision;
  }
  if (const char* problem = FileNameProblem(normalisedName)) {
    Refuse(&decision, problem);
    return decision;
  }
  const std::size_t folderLength = std::strlen(InstallPath);
  const std::size_t nameLength = decision.normalisedName.size();
  if (folderLength + nameLength >= kTargetPathSize) {
    Refuse(&decision, "path longer than " + std::to_string(kTargetPathSize - 1) + " characters");
    return decision;
  }
  std::memcpy(decision.targetPath, InstallPath, folderLength);
  std::memcpy(decision.targetPath + folderLength, normalisedName, nameLength + 1);
  decision.action = ResourceAction::File;
  return decision;
}

}  // namespace install
