// Which build of each plug-in a host gets: of the payload's architecture
// folders (payload_architecture.h), for each file name the build of the
// first machine the host loads, in the order x64, ARM64, x86 (a host that
// loads several, such as one that runs 32- and 64-bit filters alike, gets
// the 64-bit one).
#pragma once

#include <string>
#include <vector>

#include "discovery/pe_machine.h"
#include "platform/module.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace install {

struct PluginBuild {
  plat::WORD resourceType;
  std::string name;  // the resource name as ResourceNameText gives it ("#7" for a number)
};

struct PluginBuildChoice {
  std::vector<PluginBuild> chosen;    // in that order of machines, then in resource order
  std::vector<PluginBuild> leftOut;   // every other build: none the host loads, or a better one chosen
  discovery::MachineSet payloadMachines = discovery::kMachinesUnknown;  // the folders that hold a build

  // The payload has builds, and the host loads none of them.
  bool NoLoadablePlugin() const { return payloadMachines != discovery::kMachinesUnknown && chosen.empty(); }
};

PluginBuildChoice ChoosePluginBuilds(plat::HMODULE module, discovery::MachineSet hostMachines);

// The resource a PayloadResourceText names: "x64\NAME" the build of that
// folder, any other text a top-level (type 3000) resource of that name.
PluginBuild PluginBuildOfText(const std::string& text);

// Calls `callback` for one build as the resource enumeration calls it (with
// a copy of the name of its own); returns what the callback returns.
plat::BOOL VisitBuild(plat::HMODULE module, const PluginBuild& build, plat::ENUMRESNAMEPROCA callback,
                      plat::LONG_PTR param);

}  // namespace install
