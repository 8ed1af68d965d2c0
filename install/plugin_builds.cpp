#include "install/plugin_builds.h"

#include <algorithm>

#include "install/payload_architecture.h"
#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {
namespace {

constexpr discovery::PeMachine kPreference[] = {discovery::PeMachine::X64, discovery::PeMachine::Arm64,
                                                 discovery::PeMachine::X86};

plat::BOOL CollectName(plat::HMODULE /*module*/, const char* /*type*/, char* name, plat::LONG_PTR param) {
  reinterpret_cast<std::vector<std::string>*>(param)->push_back(ResourceNameText(name));
  return plat::kTrue;
}

}  // namespace

PluginBuildChoice ChoosePluginBuilds(plat::HMODULE module, discovery::MachineSet hostMachines) {
  PluginBuildChoice choice;
  std::vector<std::string> chosenNames;
  for (const discovery::PeMachine machine : kPreference) {
    const PayloadArchitecture& architecture = *ArchitectureOfMachine(machine);
    std::vector<std::string> names;
    plat::EnumResourceNamesA(module, plat::MakeIntResourceA(architecture.resourceType), CollectName,
                             reinterpret_cast<plat::LONG_PTR>(&names));
    if (!names.empty()) choice.payloadMachines |= discovery::MachineBit(architecture.machine);
    const bool loadable = (hostMachines & discovery::MachineBit(architecture.machine)) != 0;
    for (std::string& name : names) {
      // Resource names are stored in capitals: equal names are the same plug-in.
      const bool taken = std::find(chosenNames.begin(), chosenNames.end(), name) != chosenNames.end();
      if (loadable && !taken) {
        chosenNames.push_back(name);
        choice.chosen.push_back({architecture.resourceType, std::move(name)});
      } else {
        choice.leftOut.push_back({architecture.resourceType, std::move(name)});
      }
    }
  }
  return choice;
}

PluginBuild PluginBuildOfText(const std::string& text) {
  for (const PayloadArchitecture& architecture : kPayloadArchitectures) {
    const std::string prefix = std::string(architecture.folder) + "\\";
    if (text.compare(0, prefix.size(), prefix) == 0) return {architecture.resourceType, text.substr(prefix.size())};
  }
  return {kPayloadResourceType, text};
}

plat::BOOL VisitBuild(plat::HMODULE module, const PluginBuild& build, plat::ENUMRESNAMEPROCA callback,
                      plat::LONG_PTR param) {
  std::vector<char> name(build.name.begin(), build.name.end());
  name.push_back('\0');
  return callback(module, plat::MakeIntResourceA(build.resourceType), name.data(), param);
}

}  // namespace install
