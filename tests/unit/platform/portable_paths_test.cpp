// The portable backend's drives: Windows paths resolved on host folders as
// Windows resolves them, byte-wise reading, and putting files in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/portable/machine.h"
#include "platform/testing/machine_setup.h"
#include "platform/trace.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;

class PortablePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempFolder();
    ASSERT_FALSE(root_.empty());
    fs::create_directory(root_ / "c");
    fs::create_directory(root_ / "d");
    portable::UnmapAllDrives();
    portable::MapDrive('C', (root_ / "c").string());
    portable::MapDrive('d', (root_ / "d").string());
    ASSERT_TRUE(plat::testing::CreateFolder("C:\\Program Files\\Ed"));
    ASSERT_TRUE(plat::testing::WriteWholeFile("C:\\Program Files\\Ed\\file.txt", "x", 1));
    ASSERT_TRUE(plat::testing::CreateFolder("C:\\B\xfc" "cher"));  // a code page letter: UTF-8 on the host
    ASSERT_TRUE(plat::testing::CreateFolder("D:\\Quillmar"));
  }

  void TearDown() override {
    portable::UnmapAllDrives();
    fs::remove_all(root_);
  }

  static fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "portable-paths.XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }

  // The host names in a folder that begin with a prefix, sorted.
  static std::vector<std::string> Names(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
};

TEST_F(PortablePaths, FoldersResolveAsWindowsResolvesThem) {
  struct Case {
    const char* path;
    BOOL exists;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Ed", kTrue},
      {"c:\\PROGRAM FILES\\eD\\", kTrue},
      {"C:/Program Files/Ed", kTrue},
      {"C:\\\\Program Files\\\\\\Ed", kTrue},
      {"C:\\Program Files\\Ed. . ", kTrue},        // the last name loses trailing dots and spaces
      {"C:\\Program Files.\\Ed", kTrue},           // a name before a separator loses one dot
      {"C:\\Program Files..\\Ed", kFalse},
      {"C:\\Program Files \\Ed", kFalse},          // ... but not its spaces
      {"C:\\Program Files\\Ed \\", kFalse},
      {"C:\\Program Files\\Missing\\..\\Ed", kTrue},  // ".." goes by the text alone
      {"C:\\Program Files\\Ed\\file.txt\\..", kTrue},
      {"C:\\..\\..\\Program Files\\.\\Ed", kTrue},     // never above the root
      {"C:\\Program Files\\Ed\\...", kTrue},
      {"C:\\Program Files\\Ed\\file.txt", kFalse},     // a file is no folder
      {"C:\\Program Files\\Ed\\\"", kFalse},           // forbidden characters: never there
      {"C:\\Program Files\\Ed\"", kFalse},
      {"C:\\Program Files:\\Ed", kFalse},
      {"C:\\Program*", kFalse},
      {"C:\\Program Files\\E?", kFalse},
      {"C:\\Program Files\\Ed\t", kFalse},
      {"C:\\Program Files\\<Ed>", kFalse},
      {"C:\\B\xdc" "CHER", kTrue},                     // code page letters without regard to case
      {"D:\\quillmar", kTrue},
      {"E:\\", kFalse},                                // unmapped
      {"C:\\", kTrue},
      {"\\\\server\\share", kFalse},
      {"", kFalse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.exists, SetCurrentDirectoryA(c.path)) << c.path;
  }
}

TEST_F(PortablePaths, RelativePathsFollowTheCurrentDirectory) {
  EXPECT_FALSE(SetCurrentDirectoryA("Program Files")) << "no current directory yet";
  ASSERT_TRUE(SetCurrentDirectoryA("c:\\program files"));
  EXPECT_TRUE(SetCurrentDirectoryA("Ed"));
  EXPECT_TRUE(SetCurrentDirectoryA(".."));
  EXPECT_TRUE(SetCurrentDirectoryA("C:Ed"));  // drive-relative, the current directory being on C:
  EXPECT_TRUE(SetCurrentDirectoryA("\\Program Files"));
  EXPECT_FALSE(SetCurrentDirectoryA("D:Ed"));  // D:'s own root
  EXPECT_TRUE(SetCurrentDirectoryA("D:Quillmar"));
}

TEST_F(PortablePaths, AnsiPathsStayBelowMaxPath) {
  // Folders of 10-character names: 257 characters with the trailing
  // backslash fit MAX_PATH (260 with the NUL), 267 don't.
  std::string path = "C:\\long";
  while (path.size() < 267) path += "\\abcdefghi";
  ASSERT_TRUE(plat::testing::CreateFolder(path.c_str()));
  std::string host;
  EXPECT_TRUE(portable::ResolveExisting(path.c_str(), &host));
  EXPECT_TRUE(SetCurrentDirectoryA(path.substr(0, 257).c_str()));
  EXPECT_FALSE(SetCurrentDirectoryA(path.c_str()));
  ASSERT_TRUE(plat::testing::WriteWholeFile((path + "\\f").c_str(), "x", 1));
  EXPECT_EQ(nullptr, OpenFileForReading((path + "\\f").c_str()));
}

TEST_F(PortablePaths, ResolvesToTheHostSpelling) {
  std::string host;
  ASSERT_TRUE(portable::ResolveExisting("c:\\PROGRAM files\\ed\\FILE.TXT", &host));
  EXPECT_EQ((root_ / "c" / "Program Files" / "Ed" / "file.txt").string(), host);
  ASSERT_TRUE(portable::ResolveExisting("C:\\b\xfc" "cher", &host));
  EXPECT_EQ((root_ / "c" / "B\xc3\xbc" "cher").string(), host);
  EXPECT_FALSE(portable::ResolveExisting("C:\\Program Files\\Ed\\file.txt\\", &host)) << "a file is no folder";
  portable::UnmapAllDrives();
  EXPECT_FALSE(portable::ResolveExisting("C:\\Program Files", &host));
}

TEST_F(PortablePaths, FilesReadByteByByte) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7) & 0xFF);  // every byte value, CR, LF and ^Z too
  ASSERT_TRUE(plat::testing::WriteWholeFile("C:\\Program Files\\Ed\\painter.set", bytes.data(), bytes.size()));
  ReadFile* file = OpenFileForReading("c:\\program files\\ED\\Painter.Set");
  ASSERT_NE(nullptr, file);
  std::string read;
  for (int ch; (ch = ReadByte(file)) != -1;) read += static_cast<char>(ch);
  EXPECT_EQ(-1, ReadByte(file)) << "the end stays the end";
  CloseFile(file);
  EXPECT_EQ(bytes, read);

  EXPECT_EQ(nullptr, OpenFileForReading("C:\\Program Files\\Ed")) << "a folder is no file";
  EXPECT_EQ(nullptr, OpenFileForReading("C:\\Program Files\\Ed\\absent"));
  CloseFile(nullptr);
}

TEST_F(PortablePaths, TestMachinesReuseExistingNames) {
  ASSERT_TRUE(plat::testing::CreateFolder("C:\\PROGRAM FILES\\ED\\Plug-ins\\Deeper"));
  ASSERT_TRUE(plat::testing::WriteWholeFile("C:\\program files\\ed\\FILE.TXT", "new", 3));
  EXPECT_EQ(std::vector<std::string>{"Program Files"}, Names(root_ / "c", "P"));
  EXPECT_EQ((std::vector<std::string>{"Plug-ins", "file.txt"}), Names(root_ / "c" / "Program Files" / "Ed", ""));
  std::ifstream in(root_ / "c" / "Program Files" / "Ed" / "file.txt");
  EXPECT_EQ("new", std::string(std::istreambuf_iterator<char>(in), {}));

  EXPECT_FALSE(plat::testing::CreateFolder("C:\\Program Files\\Ed\\file.txt\\Sub")) << "a file stands in the way";
  EXPECT_FALSE(plat::testing::CreateFolder("C:\\Bad|Name"));
  EXPECT_FALSE(plat::testing::CreateFolder("E:\\Unmapped"));
  EXPECT_FALSE(plat::testing::WriteWholeFile("C:\\Missing\\file.txt", "x", 1)) << "as CreateFileA: no parents made";
  EXPECT_FALSE(plat::testing::WriteWholeFile("C:\\Program Files\\Ed", "x", 1)) << "a folder is not replaced";
}

TEST_F(PortablePaths, CallsAreTracedAsTheWin32BackendTracesThem) {
  trace::Start();
  SetCurrentDirectoryA("C:\\Program Files");
  CloseFile(OpenFileForReading("C:\\Program Files\\Ed\\file.txt"));
  EXPECT_EQ((std::vector<std::string>{"SetCurrentDirectoryA(\"C:\\Program Files\")",
                                      "OpenFileForReading(\"C:\\Program Files\\Ed\\file.txt\")"}),
            trace::Stop());
}

}  // namespace
