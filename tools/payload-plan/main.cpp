// payload-plan: what an installation would do with this build's payload, as
// a plug-in maker checks it before shipping. One line per payload resource,
// the top-level ones in enumeration order, then the builds of each
// architecture folder (x86, x64, arm64), three fields separated by tabs: the
// resource name (a build's with its folder, "x64\QUILLMAR++.8BF"), the
// normalised name (empty on a stop line) and the action,
//   file | presets KEY FIRST..LAST | skip NAME | refused REASON | stop REASON
// and for a program file a fourth, its machine (x86, x64, arm64 or unknown).
// Nothing follows a stop. Writes nothing.
#include <cstdio>
#include <cstring>
#include <string>

#include "install/install_path.h"
#include "install/payload_architecture.h"
#include "install/payload_check.h"
#include "install/preset_table.h"
#include "install/resource_decision.h"
#include "install/skip_list.h"
#include "platform/module.h"
#include "platform/resources.h"

namespace {

void Usage(std::FILE* out) {
  std::fputs(
      "usage: payload-plan [--skip NAME]... [--folder FOLDER]\n"
      "Prints what installing this build's payload would do, one line per resource:\n"
      "the top-level resources, then the builds of the x86, x64 and arm64 folders\n"
      "(named with their folder: x64\\NAME); three fields separated by tabs: the\n"
      "resource name, the normalised name (empty on a stop line) and one of\n"
      "  file                     written as a file of that name into the folder\n"
      "  presets KEY FIRST..LAST  written as these values under KEY of the current\n"
      "                           user's and the local machine's root\n"
      "  skip NAME                left out: NAME is a deselected component\n"
      "  refused REASON           left out, and the installation reports it\n"
      "  stop REASON              the installation ends here\n"
      "and for a program file (a PE file) a fourth: its machine, x86, x64, arm64\n"
      "or unknown. A host gets the top-level files and, of each plug-in, the\n"
      "build of the first folder of x64, arm64, x86 whose machine it loads.\n"
      "  --skip NAME      a deselected component (repeatable, at most 20)\n"
      "  --folder FOLDER  the install folder that path lengths are checked against\n"
      "                   (default C:\\Program Files\\Plug-ins\\Quillmar\\)\n",
      out);
}

std::string Action(const install::ResourceDecision& decision) {
  using install::ResourceAction;
  switch (decision.action) {
    case ResourceAction::Stop: return "stop " + decision.reason;
    case ResourceAction::Refuse: return "refused " + decision.reason;
    case ResourceAction::Skip: return std::string("skip ") + decision.skipName;
    case ResourceAction::File: return "file";
    case ResourceAction::Presets: {
      const install::PresetRow& row = *decision.preset;
      char first[install::kValueNameSize];
      char last[install::kValueNameSize];
      install::FormatPresetValueName(row, 1, first);
      install::FormatPresetValueName(row, row.count, last);
      return std::string("presets ") + row.keyPath + " " + first + ".." + last;
    }
  }
  return "?";
}

// A program file's machine, after a tab; nothing for any other file.
std::string MachineField(const install::ResourceDecision& decision) {
  if (decision.machine != discovery::PeMachine::Unknown) return std::string("\t") + install::MachineName(decision.machine);
  if (decision.bytes && decision.size >= 2 && decision.bytes[0] == 'M' && decision.bytes[1] == 'Z') return "\tunknown";
  return "";
}

plat::BOOL PlanResource(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param) {
  const install::ResourceDecision decision = install::DecideResource(module, type, name);
  std::printf("%s\t%s\t%s%s\n", install::PayloadResourceText(type, name).c_str(), decision.normalisedName.c_str(),
              Action(decision).c_str(), MachineField(decision).c_str());
  if (decision.action != install::ResourceAction::Stop) return plat::kTrue;
  *reinterpret_cast<bool*>(param) = true;
  return plat::kFalse;
}

bool SetFolder(const char* folder) {
  std::string text = folder;
  if (text.empty()) return false;
  if (text.back() != '\\') text += '\\';
  if (text.size() >= install::kInstallPathSize) return false;
  std::memcpy(install::InstallPath, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  install::InitSkipList();
  SetFolder(install::TypicalInstallFolder().c_str());
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      Usage(stdout);
      return 0;
    }
    if ((option == "--skip" || option == "--folder") && i + 1 < argc) {
      const char* value = argv[++i];
      if (option == "--folder") {
        if (!SetFolder(value)) {
          std::fprintf(stderr, "payload-plan: folder empty or longer than %zu characters\n",
                       install::kInstallPathSize - 2);
          return 2;
        }
      } else if (!install::AddSkipName(value)) {
        // The installation drops such a name as well; say so here.
        std::fprintf(stderr, "payload-plan: skip name \"%s\" dropped (empty, too long or list full)\n", value);
      }
      continue;
    }
    std::fprintf(stderr, "payload-plan: bad option %s\n", option.c_str());
    Usage(stderr);
    return 2;
  }
  const plat::HMODULE program = plat::GetModuleHandleA(nullptr);
  bool stopped = false;
  const auto param = reinterpret_cast<plat::LONG_PTR>(&stopped);
  plat::EnumResourceNamesA(program, plat::MakeIntResourceA(install::kPayloadResourceType), PlanResource, param);
  for (const install::PayloadArchitecture& architecture : install::kPayloadArchitectures) {
    if (stopped) break;
    plat::EnumResourceNamesA(program, plat::MakeIntResourceA(architecture.resourceType), PlanResource, param);
  }
  std::fflush(stdout);
  return 0;
}
