#include "app/uninstall_places.h"

#include <cstdio>
#include <cstring>

#include "discovery/maker_folder.h"
#include "discovery/path_text.h"
#include "platform/app_shell.h"
#include "platform/app_system.h"

namespace app {
namespace {

bool Fits(int length, std::size_t size) { return length > 0 && static_cast<std::size_t>(length) < size; }

}  // namespace

bool FindUninstallPlaces(UninstallPlaces* places) {
  char programFiles[plat::MAX_PATH + 1] = {};
  if (plat::SHGetFolderPathA(nullptr, plat::CSIDL_PROGRAM_FILES, nullptr, 0, programFiles) != 0 ||
      programFiles[0] == '\0') {
    return false;
  }
  const char* separator = programFiles[std::strlen(programFiles) - 1] == '\\' ? "" : "\\";
  return Fits(std::snprintf(places->makerFolder, sizeof places->makerFolder, "%s%s%s", programFiles, separator,
                            discovery::kMakerFolder),
              sizeof places->makerFolder) &&
         Fits(std::snprintf(places->programFolder, sizeof places->programFolder, "%sPlugins Setup\\",
                            places->makerFolder),
              sizeof places->programFolder) &&
         Fits(std::snprintf(places->program, sizeof places->program, "%ssetup.exe", places->programFolder),
              sizeof places->program) &&
         Fits(std::snprintf(places->record, sizeof places->record, "%suninstall.dat", places->programFolder),
              sizeof places->record);
}

bool DamagedRecordPath(const UninstallPlaces& places, int number, char (&path)[discovery::kPathBufferSize]) {
  return Fits(std::snprintf(path, sizeof path, "%suninstall-damaged-%d.dat", places.programFolder, number),
              sizeof path);
}

int OwnRegistryView() { return sizeof(void*) == 8 ? 64 : 32; }

bool SamePath(const char* a, const char* b) { return discovery::SameTextIgnoringAsciiCase(a, b); }

bool ModulePath(plat::HMODULE module, char (&path)[discovery::kPathBufferSize]) {
  const plat::DWORD length = plat::GetModuleFileNameA(module, path, sizeof path);
  return length > 0 && length < sizeof path;
}

}  // namespace app
