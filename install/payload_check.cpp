#include "install/payload_check.h"

#include <algorithm>

#include "discovery/maker_folder.h"
#include "install/payload_architecture.h"
#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {
namespace {

struct Decided {
  std::string resource;
  ResourceDecision decision;
  // The hosts that get it: every one for a top-level resource, those of its
  // machine for a build.
  discovery::MachineSet hosts;
};

struct Collection {
  std::vector<Decided> decided;
  discovery::MachineSet hosts;
};

plat::BOOL Collect(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param) {
  auto* collection = reinterpret_cast<Collection*>(param);
  collection->decided.push_back(
      {PayloadResourceText(type, name), DecideResource(module, type, name), collection->hosts});
  return plat::kTrue;  // unlike the installation, go on after a stop: every finding counts
}

// Every payload resource, the top-level ones first, then each architecture
// folder's.
std::vector<Decided> DecideAll(plat::HMODULE module) {
  Collection collection{{}, discovery::kMachineX86 | discovery::kMachineX64 | discovery::kMachineArm64};
  plat::EnumResourceNamesA(module, plat::MakeIntResourceA(kPayloadResourceType), Collect,
                           reinterpret_cast<plat::LONG_PTR>(&collection));
  for (const PayloadArchitecture& architecture : kPayloadArchitectures) {
    collection.hosts = discovery::MachineBit(architecture.machine);
    plat::EnumResourceNamesA(module, plat::MakeIntResourceA(architecture.resourceType), Collect,
                             reinterpret_cast<plat::LONG_PTR>(&collection));
  }
  return std::move(collection.decided);
}

// File names compare as Windows compares them: without regard to case.
std::string FoldCase(std::string name) {
  for (char& ch : name) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return name;
}

}  // namespace

std::string TypicalInstallFolder() {
  return std::string("C:\\Program Files\\Plug-ins\\") + discovery::kMakerFolder;
}

std::vector<PayloadFinding> CheckPayload(plat::HMODULE module) {
  const std::vector<Decided> decided = DecideAll(module);
  std::vector<PayloadFinding> findings;
  if (decided.empty()) {
    findings.push_back({"", "the payload holds no resource: the installer would install nothing"});
    return findings;
  }
  for (std::size_t i = 0; i < decided.size(); ++i) {
    const Decided& item = decided[i];
    const ResourceDecision& decision = item.decision;
    switch (decision.action) {
      case ResourceAction::Stop:
        findings.push_back({item.resource, decision.reason + ": the installation would stop here" +
                                               (i + 1 < decided.size() ? " and leave out every later resource" : "")});
        continue;
      case ResourceAction::Refuse:
        findings.push_back({item.resource, "refused: " + decision.reason});
        continue;
      case ResourceAction::Skip:
        continue;
      case ResourceAction::File:
      case ResourceAction::Presets:
        break;
    }
    // The first earlier resource that ends up in the same place of a host
    // that gets both (builds of one name for different machines never meet).
    const auto same = std::find_if(decided.begin(), decided.begin() + static_cast<std::ptrdiff_t>(i),
                                   [&](const Decided& earlier) {
                                     if ((earlier.hosts & item.hosts) == 0) return false;
                                     const ResourceDecision& other = earlier.decision;
                                     if (other.action != decision.action) return false;
                                     if (decision.action == ResourceAction::Presets) return other.preset == decision.preset;
                                     return FoldCase(other.normalisedName) == FoldCase(decision.normalisedName);
                                   });
    if (same == decided.begin() + static_cast<std::ptrdiff_t>(i)) continue;
    if (decision.action == ResourceAction::Presets) {
      findings.push_back({item.resource, std::string("writes the same preset values (") + decision.preset->marker +
                                             ") as " + same->resource + ", replacing them"});
    } else {
      findings.push_back({item.resource, "installed as \"" + decision.normalisedName + "\", the same file as " +
                                             same->resource + " (\"" + same->decision.normalisedName +
                                             "\"), which it would replace"});
    }
  }
  return findings;
}

}  // namespace install
