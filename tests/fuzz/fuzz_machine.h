// A machine for the discovery fuzz targets: a temporary host folder whose
// subfolders c/, d/, ... become drives C:, D:, ... of the portable backend,
// with the given folders made in it (paths like "c/App/Plug-ins"). It is
// removed when the process ends. Call it once per process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "platform/portable/machine.h"

inline std::filesystem::path MakeFuzzMachine(const char* name, std::initializer_list<const char*> folders) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + ".XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) std::abort();
  static std::string made;
  made = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  const std::filesystem::path root = pattern;
  for (const char* folder : folders) {
    std::filesystem::create_directories(root / folder);
    const char drive = folder[0];
    plat::portable::MapDrive(static_cast<char>(drive - 'a' + 'A'), (root / std::string(1, drive)).string());
  }
  return root;
}
