#include "install/payload_check.h"

#include <algorithm>

#include "discovery/maker_folder.h"
#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {
namespace {

struct Decided {
  std::string resource;
  ResourceDecision decision;
};

plat::BOOL Collect(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param) {
  auto* decided = reinterpret_cast<std::vector<Decided>*>(param);
  decided->push_back({ResourceNameText(name), DecideResource(module, type, name)});
  return plat::kTrue;  // unlike the installation, go on after a stop: every finding counts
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
  std::vector<Decided> decided;
  plat::EnumResourceNamesA(module, plat::MakeIntResourceA(kPayloadResourceType), Collect,
                           reinterpret_cast<plat::LONG_PTR>(&decided));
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
    // The first earlier resource that ends up in the same place.
    const auto same = std::find_if(decided.begin(), decided.begin() + static_cast<std::ptrdiff_t>(i),
                                   [&](const Decided& earlier) {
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
