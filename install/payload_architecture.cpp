#include "install/payload_architecture.h"

#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {

const PayloadArchitecture* ArchitectureOfResourceType(const char* type) {
  if (!plat::IsIntResource(type)) return nullptr;
  const auto number = static_cast<plat::WORD>(reinterpret_cast<std::uintptr_t>(type));
  for (const PayloadArchitecture& architecture : kPayloadArchitectures) {
    if (architecture.resourceType == number) return &architecture;
  }
  return nullptr;
}

const PayloadArchitecture* ArchitectureOfMachine(discovery::PeMachine machine) {
  for (const PayloadArchitecture& architecture : kPayloadArchitectures) {
    if (architecture.machine == machine) return &architecture;
  }
  return nullptr;
}

const char* MachineName(discovery::PeMachine machine) {
  const PayloadArchitecture* architecture = ArchitectureOfMachine(machine);
  return architecture ? architecture->folder : "unknown";
}

std::string MachineSetText(discovery::MachineSet machines) {
  std::string text;
  for (const PayloadArchitecture& architecture : kPayloadArchitectures) {
    if (!(machines & discovery::MachineBit(architecture.machine))) continue;
    if (!text.empty()) text += " and ";
    text += architecture.folder;
  }
  return text.empty() ? "none" : text;
}

std::string PayloadResourceText(const char* type, const char* name) {
  const PayloadArchitecture* architecture = ArchitectureOfResourceType(type);
  const std::string text = ResourceNameText(name);
  return architecture ? std::string(architecture->folder) + "\\" + text : text;
}

}  // namespace install
