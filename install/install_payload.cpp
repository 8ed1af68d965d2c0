#include "install/install_payload.h"

#include "install/install_resource.h"
#include "install/payload_architecture.h"
#include "install/plugin_builds.h"
#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {
namespace {

std::string Text(const PluginBuild& build) {
  return PayloadResourceText(plat::MakeIntResourceA(build.resourceType), build.name.c_str());
}

}  // namespace

InstallOutcome InstallPayload(plat::HMODULE program, discovery::MachineSet hostMachines) {
  InstallOutcome outcome;
  plat::EnumResourceNamesA(program, plat::MakeIntResourceA(kPayloadResourceType), InstallResource,
                           reinterpret_cast<plat::LONG_PTR>(&outcome));
  const PluginBuildChoice choice = ChoosePluginBuilds(program, hostMachines);
  outcome.hostMachines = hostMachines;
  outcome.payloadMachines = choice.payloadMachines;
  for (const PluginBuild& build : choice.chosen) outcome.buildsChosen.push_back(Text(build));
  for (const PluginBuild& build : choice.leftOut) outcome.buildsLeftOut.push_back(Text(build));
  // After a stop nothing more is written, as within one resource type.
  if (outcome.stoppedEarly) return outcome;
  for (const PluginBuild& build : choice.chosen) {
    if (!VisitBuild(program, build, InstallResource, reinterpret_cast<plat::LONG_PTR>(&outcome))) break;
  }
  return outcome;
}

}  // namespace install
