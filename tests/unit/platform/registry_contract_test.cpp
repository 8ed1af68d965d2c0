// The contract of the registry and folder seam, run against both backends:
// natively on the portable backend and under Wine on the win32 backend.
// Where the two differ, the portable backend follows Windows; the places
// where Wine itself departs from Windows are listed below and each is checked
// as a known difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/testing/machine_setup.h"
#include "tests/unit/platform/test_drive.h"

namespace {

using namespace plat;

// Known differences of Wine 8.0 from Windows:
// 1. values enumerate sorted by name, not in the order they were set;
// 2. subkeys sort by their lower-cased names, so names with [\]^_ and a
//    backquote sort differently from Windows' upper-cased comparison;
// 3. HKEY_CLASSES_ROOT shows HKEY_LOCAL_MACHINE\Software\Classes alone: a key
//    or value that exists only under HKEY_CURRENT_USER\Software\Classes
//    doesn't show;
// 4. a REG_SZ stored without its terminator comes back with one added when the
//    buffer has room; the documented behaviour returns the stored characters
//    alone and leaves termination to the caller (here, the seam).
// The fixture is a UTF-16 export, as the registry editor writes it: from a
// UTF-8 file Wine's `reg import` widens each byte of hex(1), hex(2) and hex(7)
// data as if it were ANSI text.
// Registry key security isn't enforced for the prefix's owner under Wine, so
// unreadable keys are a case of the portable backend's own tests.
bool UnderWine() { return !plat::testing::IsPortableBackend(); }

class RegistryContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(plat::testing::ImportRegFile(INSTALLER_SOURCE_DIR "/tests/fixtures/contract/contract.reg", &error))
        << error;
  }

  static HKEY Open(HKEY root, const char* path) {
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExA(root, path, 0, KEY_READ, &key)) << path;
    return key;
  }

  static std::vector<std::string> Subkeys(const char* path) {
    std::vector<std::string> names;
    HKEY key = Open(HKEY_CURRENT_USER, path);
    for (DWORD index = 0;; ++index) {
      char name[256];
      DWORD length = sizeof name;
      const Status status = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
      if (status != ERROR_SUCCESS) {
        EXPECT_EQ(ERROR_NO_MORE_ITEMS, status);
        break;
      }
      EXPECT_EQ(std::string(name).size(), length);
      names.push_back(name);
    }
    RegCloseKey(key);
    return names;
  }

  static std::vector<std::string> ValueNames(const char* path) {
    std::vector<std::string> names;
    HKEY key = Open(HKEY_CURRENT_USER, path);
    for (DWORD index = 0;; ++index) {
      char name[256];
      DWORD length = sizeof name;
      const Status status = RegEnumValueA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
      if (status != ERROR_SUCCESS) {
        EXPECT_EQ(ERROR_NO_MORE_ITEMS, status);
        break;
      }
      names.push_back(name);
    }
    RegCloseKey(key);
    return names;
  }
};

TEST_F(RegistryContract, SubkeysEnumerateSortedWithoutRegardToCase) {
  EXPECT_EQ((std::vector<std::string>{"Alpha", "beta", "Delta", "gamma"}), Subkeys("Software\\SeamContract\\Order"));
}

TEST_F(RegistryContract, SubkeysWithPunctuationSortByUpperCasedNames) {
  const auto names = Subkeys("Software\\SeamContract\\Punctuation");
  if (UnderWine()) {
    EXPECT_EQ((std::vector<std::string>{"a_b", "ab"}), names) << "known difference 2";
  } else {
    EXPECT_EQ((std::vector<std::string>{"ab", "a_b"}), names);
  }
}

TEST_F(RegistryContract, ValuesEnumerateInTheOrderTheyWereSet) {
  const auto names = ValueNames("Software\\SeamContract\\Values");
  if (UnderWine()) {
    EXPECT_EQ((std::vector<std::string>{"Alpha", "mid", "zeta"}), names) << "known difference 1";
  } else {
    EXPECT_EQ((std::vector<std::string>{"zeta", "Alpha", "mid"}), names);
  }
}

struct TypeCase {
  const char* name;
  DWORD type;
  std::vector<BYTE> bytes;  // what the ANSI call returns, terminator included
};

TEST_F(RegistryContract, ValueTypesAndAnsiData) {
  const std::vector<BYTE> expand = {'%', 'S', 'y', 's', 't', 'e', 'm', 'R', 'o', 'o', 't', '%', '\\', 'x', 0};
  const std::vector<BYTE> multi = {'o', 'n', 'e', 0, 't', 'w', 'o', 0, 0};
  const std::vector<TypeCase> cases = {
      {"Text", REG_SZ, {'p', 'l', 'a', 'i', 'n', ' ', 't', 'e', 'x', 't', 0}},
      {"Expand", REG_EXPAND_SZ, expand},
      {"Number", REG_DWORD, {0x2a, 0, 0, 0}},
      {"Bytes", REG_BINARY, {1, 2, 3}},
      {"Multi", REG_MULTI_SZ, multi},
      {"", REG_SZ, {'d', 'e', 'f', 'a', 'u', 'l', 't', ' ', 't', 'e', 'x', 't', 0}},
  };
  HKEY key = Open(HKEY_CURRENT_USER, "Software\\SeamContract\\Types");
  for (const auto& c : cases) {
    BYTE data[400];
    DWORD size = 256;
    DWORD type = 99;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, c.name, nullptr, &type, data, &size)) << c.name;
    EXPECT_EQ(c.type, type) << c.name;
    EXPECT_EQ(c.bytes, std::vector<BYTE>(data, data + size)) << c.name;
    EXPECT_EQ(0, data[size]) << c.name << ": the seam terminates after the bytes returned";
  }
  RegCloseKey(key);
}

TEST_F(RegistryContract, UnterminatedStringIsTerminatedBySeam) {
  HKEY key = Open(HKEY_CURRENT_USER, "Software\\SeamContract\\Types");
  BYTE data[400];
  std::fill(std::begin(data), std::end(data), BYTE{'#'});
  DWORD size = 256;
  DWORD type = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Unterminated", nullptr, &type, data, &size));
  EXPECT_EQ(REG_SZ, type);
  const std::vector<BYTE> stored =
      UnderWine() ? std::vector<BYTE>{'A', 'B', 'C', 0} : std::vector<BYTE>{'A', 'B', 'C'};  // known difference 4
  EXPECT_EQ(stored, std::vector<BYTE>(data, data + size));
  EXPECT_EQ(0, data[size]) << "the seam terminates after the bytes returned";
  RegCloseKey(key);
}

TEST_F(RegistryContract, LongNamesAndDataGiveMoreData) {
  HKEY key = Open(HKEY_CURRENT_USER, "Software\\SeamContract\\Sizes");
  struct Case {
    const char* what;
    std::string name;
    Status status;
  };
  const std::vector<Case> cases = {
      {"255 bytes of data with the NUL fit 256", "Fits", ERROR_SUCCESS},
      {"300 bytes of data don't", "TooLong", ERROR_MORE_DATA},
      {"a name of 255 fits with its NUL", std::string(255, 'n'), ERROR_SUCCESS},
  };
  for (const auto& c : cases) {
    BYTE data[400];
    DWORD size = 256;
    EXPECT_EQ(c.status, RegQueryValueExA(key, c.name.c_str(), nullptr, nullptr, data, &size)) << c.what;
  }

  // Enumeration: the values in order Fits, TooLong, n*255, m*256 on Windows;
  // sorted by name under Wine. Each is checked by its name, and all four
  // must have been seen.
  std::vector<std::string> seen;
  for (DWORD index = 0;; ++index) {
    char name[400];
    DWORD nameLength = 256;
    BYTE data[400];
    DWORD size = 256;
    const Status status = RegEnumValueA(key, index, name, &nameLength, nullptr, nullptr, data, &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status == ERROR_MORE_DATA) {
      // Either the 300-byte data or the 256-character name; which one is
      // known from the name length that a bigger buffer gives.
      char bigName[400];
      DWORD bigLength = sizeof bigName;
      BYTE bigData[400];
      DWORD bigSize = 399;
      ASSERT_EQ(ERROR_SUCCESS, RegEnumValueA(key, index, bigName, &bigLength, nullptr, nullptr, bigData, &bigSize));
      EXPECT_TRUE(std::string(bigName) == "TooLong" || bigLength == 256) << bigName;
      seen.push_back(bigName);
      continue;
    }
    ASSERT_EQ(ERROR_SUCCESS, status);
    EXPECT_TRUE(std::string(name) == "Fits" || nameLength == 255) << name;
    seen.push_back(name);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ((std::vector<std::string>{"Fits", "TooLong", std::string(256, 'm'), std::string(255, 'n')}), seen);

  // A subkey name of 255 characters needs 256 with its NUL.
  char name[400];
  DWORD length = 255;
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  length = 256;
  EXPECT_EQ(ERROR_SUCCESS, RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(255u, length);
  RegCloseKey(key);
}

TEST_F(RegistryContract, MissingKeysAndValues) {
  HKEY key = nullptr;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\SeamContract\\Nowhere", 0, KEY_READ, &key));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_USERS, "no such user\\Software", 0, KEY_READ, &key));
  key = Open(HKEY_CURRENT_USER, "SOFTWARE\\seamcontract\\VALUES");  // case doesn't matter
  BYTE data[400];
  DWORD size = 256;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(key, "absent", nullptr, nullptr, data, &size));
  RegCloseKey(key);
}

TEST_F(RegistryContract, ClassesRootMergesUserOverMachine) {
  const auto defaultOf = [](const char* path, std::string* text) {
    HKEY key = nullptr;
    const Status status = RegOpenKeyExA(HKEY_CLASSES_ROOT, path, 0, KEY_READ, &key);
    if (status != ERROR_SUCCESS) return status;
    BYTE data[400];
    DWORD size = 256;
    const Status query = RegQueryValueExA(key, "", nullptr, nullptr, data, &size);
    if (query == ERROR_SUCCESS) *text = reinterpret_cast<char*>(data);
    RegCloseKey(key);
    return query;
  };
  std::string text;
  ASSERT_EQ(ERROR_SUCCESS, defaultOf("SeamContract.Machine", &text));
  EXPECT_EQ("machine only", text);
  ASSERT_EQ(ERROR_SUCCESS, defaultOf("SeamContract.Both", &text));
  EXPECT_EQ(UnderWine() ? "machine" : "user", text) << "known difference 3 under Wine";
  const Status userOnly = defaultOf("SeamContract.User", &text);
  if (UnderWine()) {
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, userOnly) << "known difference 3";
  } else {
    ASSERT_EQ(ERROR_SUCCESS, userOnly);
    EXPECT_EQ("user only", text);
  }
}

class FolderContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PrepareTestDriveC());
    ASSERT_TRUE(plat::testing::CreateFolder("C:\\SeamContract\\Mixed Case\\Inner"));
    ASSERT_TRUE(plat::testing::WriteWholeFile("C:\\SeamContract\\Mixed Case\\file.txt", "x", 1));
  }
};

TEST_F(FolderContract, PathResolution) {
  struct Case {
    const char* path;
    BOOL exists;
  };
  const Case cases[] = {
      {"C:\\SeamContract\\Mixed Case", kTrue},
      {"c:\\seamcontract\\MIXED CASE\\", kTrue},
      {"C:\\SeamContract\\Mixed Case\\Inner\\..\\Inner", kTrue},
      {"C:\\SeamContract\\Mixed Case. .", kTrue},  // trailing dots and spaces dropped
      {"C:\\SeamContract\\Mixed Case\\file.txt", kFalse},  // a file is no folder
      {"C:\\SeamContract\\Missing", kFalse},
      {"C:\\SeamContract\\Mixed?Case", kFalse},
      {"C:\\SeamContract\\Mixed*", kFalse},
      {"C:\\SeamContract\\<Mixed Case>", kFalse},
      {"C:\\SeamContract\\Mixed Case\\Inner|", kFalse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.exists, SetCurrentDirectoryA(c.path)) << c.path;
  }
}

TEST_F(FolderContract, FilesReadByteByByte) {
  const unsigned char bytes[] = {0x80, 0x0B, 'D', ':', '\\', 0x00, 0x0A, 0x0D, 0xFF};
  ASSERT_TRUE(plat::testing::WriteWholeFile("C:\\SeamContract\\bytes.bin", bytes, sizeof bytes));
  ReadFile* file = OpenFileForReading("c:\\seamcontract\\BYTES.BIN");
  ASSERT_NE(nullptr, file);
  std::vector<int> read;
  for (int ch; (ch = ReadByte(file)) != -1;) read.push_back(ch);
  CloseFile(file);
  EXPECT_EQ(std::vector<int>(bytes, bytes + sizeof bytes), read);
  EXPECT_EQ(nullptr, OpenFileForReading("C:\\SeamContract\\absent.bin"));
}

}  // namespace
