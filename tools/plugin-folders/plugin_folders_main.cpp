// Prints the plug-in folders that the installer would offer on this machine,
// as its folder list shows them (without the browse entry): one per line, in
// list order, with the maker's subfolder appended where the installation
// goes into it, and without a folder whose full text the list would not
// take.
//
// Windows: plugin-folders [--why]    (the real registry and disks)
// Native:  plugin-folders [--why] [--program32] [--reg FILE]... [--drive LETTER=DIR]...
//          (.reg files loaded in order; drive letters mapped to host folders;
//          --program32: discovery as a 32-bit program on 64-bit Windows sees
//          the registry, its own view being the 32-bit one)
// --why: below each entry, indented, the search that found it and the
// machines of its editor, with what they rest on.
// Exit status 0; 2 with a one-line message on stderr for a bad option or a
// malformed .reg file.
#include <cstdio>
#include <string>
#include <utility>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "discovery/path_buffer.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "platform/portable/machine.h"
#include "platform/portable/registry_view_model.h"
#endif

namespace {

constexpr int kUsageError = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "plugin-folders: %s\n", message.c_str());
  return kUsageError;
}

#ifdef _WIN32

bool SetUpMachine(int argc, char** argv, bool* why, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--why") {
      *why = true;
      continue;
    }
    *error = std::string("unexpected argument '") + argv[i] + "' (the Windows build takes only --why)";
    return false;
  }
  return true;
}

#else

bool IsHostFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MapDriveOption(const std::string& mapping, std::string* error) {
  const char letter = mapping.empty() ? '\0' : mapping[0];
  const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  if (!isLetter || mapping.size() < 3 || mapping[1] != '=') {
    *error = "--drive expects LETTER=DIR, not '" + mapping + "'";
    return false;
  }
  const std::string folder = mapping.substr(2);
  if (!IsHostFolder(folder)) {
    *error = "--drive " + std::string(1, letter) + ": no such folder '" + folder + "'";
    return false;
  }
  plat::portable::MapDrive(letter, folder);
  return true;
}

bool SetUpMachine(int argc, char** argv, bool* why, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--why") {
      *why = true;
      continue;
    }
    if (option == "--program32") {
      plat::portable::ModelProgram(plat::portable::ModelledProgram::Program32OnWindows64);
      continue;
    }
    if (option != "--reg" && option != "--drive") {
      *error = "unknown option '" + option +
               "' (usage: plugin-folders [--why] [--program32] [--reg FILE]... [--drive LETTER=DIR]...)";
      return false;
    }
    if (i + 1 == argc) {
      *error = option + " needs a value";
      return false;
    }
    const std::string value = argv[++i];
    if (option == "--reg") {
      std::string loadError;
      if (!plat::portable::LoadRegFile(value, &loadError)) {
        *error = loadError.empty() ? "cannot load '" + value + "'" : loadError;
        return false;
      }
    } else if (!MapDriveOption(value, error)) {
      return false;
    }
  }
  return true;
}

#endif

// "x86, x64" (in that order), or "unknown".
std::string MachineNames(discovery::MachineSet machines) {
  std::string names;
  const std::pair<discovery::MachineSet, const char*> kNames[] = {
      {discovery::kMachineX86, "x86"}, {discovery::kMachineX64, "x64"}, {discovery::kMachineArm64, "arm64"}};
  for (const auto& [bit, name] : kNames) {
    if (!(machines & bit)) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names.empty() ? "unknown" : names;
}

void PrintWhy(const discovery::FolderCandidate& entry) {
  std::printf("    found by: %s\n", entry.foundBy);
  std::string machines = MachineNames(entry.machines);
  if (entry.machinesReason) machines += std::string(" (") + entry.machinesReason + ")";
  std::printf("    editor loads: %s\n", machines.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  bool why = false;
  if (!SetUpMachine(argc, argv, &why, &error)) return Fail(error);

  discovery::InitCandidateList();
  discovery::DiscoverPluginFolders();
  for (const auto& entry : discovery::CandidateList) {
    if (entry.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    if (!discovery::FolderEntryText(entry, text)) continue;
    std::printf("%s\n", text);
    if (why) PrintWhy(entry);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
