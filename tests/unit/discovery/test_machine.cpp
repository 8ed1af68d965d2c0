#include "tests/unit/discovery/test_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "discovery/candidate_list.h"
#include "discovery/folder_entry_text.h"
#include "discovery/path_buffer.h"
#include "platform/portable/machine.h"

TestMachine::TestMachine() {
  std::string pattern = (std::filesystem::temp_directory_path() / "discovery-machine.XXXXXX").string();
  if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  root_ = pattern;
  std::filesystem::create_directories(root_ / "c");
  std::filesystem::create_directories(root_ / "d");
  plat::portable::ResetRegistry();
  plat::portable::UnmapAllDrives();
  plat::portable::MapDrive('C', (root_ / "c").string());
  plat::portable::MapDrive('D', (root_ / "d").string());
  discovery::InitCandidateList();
}

TestMachine::~TestMachine() {
  plat::portable::ResetRegistry();
  plat::portable::UnmapAllDrives();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TestMachine::HostPath(const std::string& windowsPath) const {
  EXPECT_TRUE(windowsPath.size() >= 3 && windowsPath[1] == ':' && windowsPath[2] == '\\') << windowsPath;
  std::string rest = windowsPath.substr(3);
  for (char& ch : rest) {
    if (ch == '\\') ch = '/';
  }
  const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
  return root_ / std::string(1, drive) / rest;
}

void TestMachine::Folder(const std::string& windowsPath) {
  std::filesystem::create_directories(HostPath(windowsPath));
}

void TestMachine::File(const std::string& windowsPath, const std::string& bytes) {
  const auto path = HostPath(windowsPath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void TestMachine::Registry(const std::string& body) {
  std::string error;
  EXPECT_TRUE(plat::portable::LoadRegText("Windows Registry Editor Version 5.00\r\n\r\n" + body, "test.reg", &error))
      << error;
}

std::vector<std::string> TestMachine::Listed() {
  std::vector<std::string> listed;
  for (const auto& entry : discovery::CandidateList) {
    if (entry.path[0] == '\0') break;
    char text[discovery::kPathBufferSize];
    // A candidate the list would not offer still shows, marked, so that a
    // test sees it was found.
    listed.push_back(discovery::FolderEntryText(entry, text) ? std::string(text)
                                                             : std::string(entry.path) + " (too long to offer)");
  }
  return listed;
}
