#include "install/set_aside.h"

#include <cstdio>
#include <cstring>

#include "platform/file_writing.h"
#include "platform/handle.h"

namespace install {
namespace {

// The folder part of a path, with its trailing backslash ("" for none).
std::string FolderOf(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? std::string(path, static_cast<std::size_t>(slash - path) + 1) : std::string();
}

// "~inst%04x.old": ends in no extension a plug-in or a payload file has, and
// the base is too long to be taken for a short-name alias.
std::string SetAsidePath(const std::string& folder, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "~inst%04x.old", static_cast<unsigned>(number));
  return folder + name;
}

plat::Status LastError() { return static_cast<plat::Status>(plat::GetLastError()); }

}  // namespace

bool IsInUseError(plat::Status error) {
  return error == plat::ERROR_ACCESS_DENIED || error == plat::ERROR_SHARING_VIOLATION ||
         error == plat::ERROR_USER_MAPPED_FILE;
}

bool IsPlainFile(const char* path) {
  const plat::DWORD attributes = plat::GetFileAttributesA(path);
  return attributes != plat::INVALID_FILE_ATTRIBUTES &&
         (attributes & (plat::FILE_ATTRIBUTE_DIRECTORY | plat::FILE_ATTRIBUTE_READONLY)) == 0;
}

SetAsideResult SetAsideUntilRestart(const char* path) {
  SetAsideResult result;
  const std::string folder = FolderOf(path);
  result.failedStep = "no free name to set the old file aside";
  result.error = plat::ERROR_FILE_EXISTS;
  for (int number = 0; number < kSetAsideNames; ++number) {
    const std::string aside = SetAsidePath(folder, number);
    // Never over another file: a name in use is passed over.
    if (plat::MoveFileExA(path, aside.c_str(), plat::MOVEFILE_WRITE_THROUGH)) {
      result.asidePath = aside;
      break;
    }
    const plat::Status error = LastError();
    if (error == plat::ERROR_FILE_EXISTS || error == plat::ERROR_ALREADY_EXISTS) continue;
    result.failedStep = "cannot set the old file aside";
    result.error = error;
    result.renameRefused = IsInUseError(error);
    return result;
  }
  if (result.asidePath.empty()) return result;
  if (!plat::MoveFileExA(result.asidePath.c_str(), nullptr, plat::MOVEFILE_DELAY_UNTIL_REBOOT)) {
    result.failedStep = "cannot have the old file removed at restart";
    result.error = LastError();
    // asidePath says where it is when it can't be put back.
    if (!PutBack(result.asidePath, path, &result.putBackError)) return result;
    result.asidePath.clear();
    return result;
  }
  result.done = true;
  result.failedStep = nullptr;
  result.error = 0;
  return result;
}

bool PutBack(const std::string& asidePath, const char* path, plat::Status* error) {
  if (plat::MoveFileExA(asidePath.c_str(), path, plat::MOVEFILE_WRITE_THROUGH)) return true;
  *error = LastError();
  return false;
}

bool RemoveByName(const char* path) { return plat::DeleteFileA(path); }

void RemoveSetAsideLeftovers(const char* folder, std::vector<std::string>* removed, FileRemover remove) {
  for (int number = 0; number < kSetAsideNames; ++number) {
    const std::string aside = SetAsidePath(folder, number);
    if (remove(aside.c_str())) removed->push_back(aside);
  }
}

}  // namespace install
