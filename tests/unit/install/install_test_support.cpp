#include "tests/unit/install/install_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "install/install_path.h"
#include "platform/files.h"
#include "platform/testing/machine_setup.h"
#include "tests/unit/platform/test_drive.h"

#ifndef _WIN32
#include "platform/portable/machine.h"
#endif

namespace install_test {

std::string FreshFolder(const std::string& name) {
  static const bool driveReady = PrepareTestDriveC();
  EXPECT_TRUE(driveReady);
  static int serial = 0;
  const std::string folder = "C:\\" + name + "-" + std::to_string(++serial) + "\\";
  EXPECT_TRUE(plat::testing::CreateFolder(folder.c_str())) << folder;
  EXPECT_TRUE(ListFolder(folder).empty()) << folder << " is not new";
  return folder;
}

void UseInstallFolder(const std::string& folder) {
  ASSERT_LT(folder.size(), install::kInstallPathSize);
  std::memcpy(install::InstallPath, folder.c_str(), folder.size() + 1);
}

std::vector<std::string> ListFolder(const std::string& windowsFolder) {
  // A folder that can't be read is a failure, and its list holds a line
  // saying so: it must never pass for an empty folder.
  const auto unreadable = [&](const std::string& why) {
    ADD_FAILURE() << "can't list " << windowsFolder << ": " << why;
    return std::vector<std::string>{"<unreadable folder " + windowsFolder + ">"};
  };
  std::string folder = windowsFolder;
#ifndef _WIN32
  // The host folder that the Windows folder is mapped to.
  if (!plat::portable::ResolveExisting(windowsFolder.c_str(), &folder)) return unreadable("no such folder");
#endif
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    names.push_back(entries->path().filename().string());
  }
  if (error) return unreadable(error.message());
  std::sort(names.begin(), names.end());
  return names;
}

bool ReadFileBytes(const std::string& windowsPath, std::string* bytes) {
  plat::ReadFile* file = plat::OpenFileForReading(windowsPath.c_str());
  if (!file) return false;
  bytes->clear();
  for (int ch = plat::ReadByte(file); ch >= 0; ch = plat::ReadByte(file)) bytes->push_back(static_cast<char>(ch));
  plat::CloseFile(file);
  return true;
}

void WriteFileBytes(const std::string& windowsPath, const std::string& bytes) {
  ASSERT_TRUE(plat::testing::WriteWholeFile(windowsPath.c_str(), bytes.data(), bytes.size())) << windowsPath;
}

bool ReadHostFile(const std::string& hostPath, std::string* bytes) {
  std::string path = hostPath;
#ifdef _WIN32
  // Wine shows the host's root as drive Z:.
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  std::ifstream in(path, std::ios::binary);
  if (!in.good()) return false;
  *bytes = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string ReadSourceFile(const std::string& relativePath) {
  std::string bytes;
  EXPECT_TRUE(ReadHostFile(std::string(INSTALLER_SOURCE_DIR) + "/" + relativePath, &bytes)) << relativePath;
  return bytes;
}

void ResetRegistry() {
#ifndef _WIN32
  plat::portable::ResetRegistry();
#endif
}

}  // namespace install_test
