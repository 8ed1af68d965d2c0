// The portable backend's registry calls: enumeration order, Windows' buffer
// rules, the merged HKEY_CLASSES_ROOT, unreadable keys, handles and the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/portable/machine.h"
#include "platform/registry.h"
#include "platform/trace.h"

namespace {

using namespace plat;

constexpr Status kBadPathname = 161;
constexpr Status kKeyDeleted = 1018;

class PortableRegistry : public ::testing::Test {
 protected:
  void SetUp() override { portable::ResetRegistry(); }
  void TearDown() override { portable::ResetRegistry(); }

  static void Load(const std::string& text) {
    std::string error;
    ASSERT_TRUE(portable::LoadRegText("REGEDIT4\n\n" + text, "t.reg", &error)) << error;
  }

  static HKEY Open(HKEY root, const char* path) {
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExA(root, path, 0, KEY_READ, &key)) << path;
    return key;
  }

  static std::vector<std::string> Subkeys(HKEY root, const char* path) {
    std::vector<std::string> names;
    HKEY key = Open(root, path);
    char name[256];
    DWORD length = sizeof name;
    while (RegEnumKeyExA(key, static_cast<DWORD>(names.size()), name, &length, nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS) {
      names.emplace_back(name, length);
      length = sizeof name;
    }
    RegCloseKey(key);
    return names;
  }

  static std::vector<std::string> Values(HKEY root, const char* path) {
    std::vector<std::string> names;
    HKEY key = Open(root, path);
    char name[256];
    DWORD length = sizeof name;
    while (RegEnumValueA(key, static_cast<DWORD>(names.size()), name, &length, nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS) {
      names.emplace_back(name, length);
      length = sizeof name;
    }
    RegCloseKey(key);
    return names;
  }

  static std::string DefaultText(HKEY root, const char* path) {
    HKEY key = Open(root, path);
    char data[300];
    DWORD size = 256;
    const Status status = RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::string(data) : "status " + std::to_string(status);
  }
};

TEST_F(PortableRegistry, SubkeysSortByUpperCasedNames) {
  // Upper-cased, '[' and '_' come after 'Z', digits before 'A'; code page
  // letters compare as their Unicode characters (U+00C9 before U+0160).
  Load("[HKEY_CURRENT_USER\\K\\b]\n[HKEY_CURRENT_USER\\K\\_x]\n[HKEY_CURRENT_USER\\K\\A]\n"
       "[HKEY_CURRENT_USER\\K\\Zz]\n[HKEY_CURRENT_USER\\K\\[x]\n[HKEY_CURRENT_USER\\K\\9]\n"
       "[HKEY_CURRENT_USER\\K\\\x9a]\n[HKEY_CURRENT_USER\\K\\\xe9]\n[HKEY_CURRENT_USER\\K\\a b]\n"
       "[HKEY_CURRENT_USER\\K\\ab]\n[HKEY_CURRENT_USER\\K\\AB]\n");
  EXPECT_EQ((std::vector<std::string>{"9", "A", "a b", "ab", "b", "Zz", "[x", "_x", "\xe9", "\x9a"}),
            Subkeys(HKEY_CURRENT_USER, "K"));
}

TEST_F(PortableRegistry, ValuesKeepTheOrderTheyWereSetIn) {
  Load("[HKEY_CURRENT_USER\\K]\n\"zeta\"=\"1\"\n\"Alpha\"=\"2\"\n\"mid\"=\"3\"\n\"ALPHA\"=\"4\"\n\"gone\"=\"5\"\n");
  Load("[HKEY_CURRENT_USER\\K]\n\"zeta\"=-\n\"new\"=\"6\"\n\"ZETA\"=\"7\"\n");
  // Setting a value again keeps its place (and first spelling); a deleted
  // value set again goes to the end.
  EXPECT_EQ((std::vector<std::string>{"Alpha", "mid", "gone", "new", "ZETA"}), Values(HKEY_CURRENT_USER, "K"));
}

TEST_F(PortableRegistry, QueryBufferRules) {
  Load("[HKEY_CURRENT_USER\\K]\n\"abc\"=\"abc\"\n\"bin\"=hex:01,02,03\n");
  HKEY key = Open(HKEY_CURRENT_USER, "K");
  struct Case {
    const char* name;
    bool withBuffer;
    DWORD capacity;
    Status status;
    DWORD size;  // *cbData afterwards
    DWORD type;
  };
  const Case cases[] = {
      {"abc", true, 256, ERROR_SUCCESS, 4, REG_SZ},
      {"abc", true, 4, ERROR_SUCCESS, 4, REG_SZ},      // exactly fits
      {"abc", true, 3, ERROR_MORE_DATA, 4, REG_SZ},    // the size needed, and the type
      {"abc", false, 0, ERROR_SUCCESS, 4, REG_SZ},     // no buffer: a size query
      {"bin", true, 2, ERROR_MORE_DATA, 3, REG_BINARY},
      {"ABC", true, 256, ERROR_SUCCESS, 4, REG_SZ},    // names without regard to case
      {"none", true, 256, ERROR_FILE_NOT_FOUND, 256, 0},
  };
  for (const auto& c : cases) {
    BYTE data[300];
    std::fill(std::begin(data), std::end(data), BYTE{'#'});
    DWORD size = c.capacity;
    DWORD type = 99;
    EXPECT_EQ(c.status, RegQueryValueExA(key, c.name, nullptr, &type, c.withBuffer ? data : nullptr, &size))
        << c.name << " " << c.capacity;
    EXPECT_EQ(c.size, size) << c.name << " " << c.capacity;
    EXPECT_EQ(c.type, type) << c.name << " " << c.capacity;
    if (c.status == ERROR_SUCCESS && c.withBuffer) {
      EXPECT_EQ(0, data[size]) << "the seam terminates after the bytes";
    } else {
      EXPECT_EQ('#', data[0]) << "nothing written on " << c.status;
    }
  }
  BYTE data[8];
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExA(key, "abc", nullptr, nullptr, data, nullptr));
  RegCloseKey(key);
}

TEST_F(PortableRegistry, EnumerationBufferRules) {
  Load("[HKEY_CURRENT_USER\\K\\subkey]\n[HKEY_CURRENT_USER\\K]\n\"value\"=\"data\"\n");
  HKEY key = Open(HKEY_CURRENT_USER, "K");
  struct Case {
    DWORD nameCapacity;
    DWORD dataCapacity;
    Status status;
    DWORD nameLength;  // afterwards
    DWORD size;        // afterwards
  };
  const Case valueCases[] = {
      {6, 5, ERROR_SUCCESS, 5, 5},
      {5, 5, ERROR_MORE_DATA, 5, 5},    // the name needs its NUL: capacity and buffer untouched
      {6, 4, ERROR_MORE_DATA, 5, 5},    // the data doesn't fit: the size needed
  };
  for (const auto& c : valueCases) {
    char name[16] = "##############";
    BYTE data[16];
    DWORD nameLength = c.nameCapacity;
    DWORD size = c.dataCapacity;
    EXPECT_EQ(c.status, RegEnumValueA(key, 0, name, &nameLength, nullptr, nullptr, data, &size)) << c.nameCapacity;
    EXPECT_EQ(c.nameLength, nameLength) << c.nameCapacity << "/" << c.dataCapacity;
    EXPECT_EQ(c.size, size) << c.nameCapacity << "/" << c.dataCapacity;
    if (c.nameCapacity < 6) {
      EXPECT_EQ('#', name[0]);
    }
  }
  char name[16];
  DWORD nameLength = sizeof name;
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumValueA(key, 1, name, &nameLength, nullptr, nullptr, nullptr, nullptr));

  const Case keyCases[] = {
      {7, 0, ERROR_SUCCESS, 6, 0},
      {6, 0, ERROR_MORE_DATA, 6, 0},
  };
  for (const auto& c : keyCases) {
    char keyName[16] = "##############";
    DWORD length = c.nameCapacity;
    FILETIME written{};
    EXPECT_EQ(c.status, RegEnumKeyExA(key, 0, keyName, &length, nullptr, nullptr, nullptr, &written));
    EXPECT_EQ(c.nameLength, length);
    EXPECT_EQ(c.status == ERROR_SUCCESS ? std::string("subkey") : std::string("##############"), keyName);
  }
  nameLength = sizeof name;
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyExA(key, 1, name, &nameLength, nullptr, nullptr, nullptr, nullptr));
  RegCloseKey(key);
}

TEST_F(PortableRegistry, OpeningByPath) {
  Load("[HKEY_LOCAL_MACHINE\\Software\\A\\B\\C]\n@=\"deep\"\n");
  struct Case {
    const char* path;
    Status status;
  };
  const Case cases[] = {
      {"Software\\A\\B\\C", ERROR_SUCCESS},
      {"software\\a\\b\\c", ERROR_SUCCESS},
      {"Software\\A\\B\\C\\", ERROR_SUCCESS},      // a trailing backslash is ignored
      {"Software\\\\A\\B\\C", ERROR_SUCCESS},      // so are repeated ones
      {"\\Software\\A", kBadPathname},             // a leading one is refused
      {"Software\\A\\X", ERROR_FILE_NOT_FOUND},
      {"Software\\A\\B\\C\\D", ERROR_FILE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    HKEY key = HKEY_USERS;  // must be overwritten
    EXPECT_EQ(c.status, RegOpenKeyExA(HKEY_LOCAL_MACHINE, c.path, 0, KEY_READ, &key)) << c.path;
    if (c.status == ERROR_SUCCESS) {
      EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    } else {
      EXPECT_EQ(nullptr, key) << c.path;
    }
  }

  // Relative to an open key; an empty or null name opens the same key again.
  HKEY a = Open(HKEY_LOCAL_MACHINE, "Software\\A");
  EXPECT_EQ("deep", DefaultText(a, "B\\C"));
  HKEY again = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(a, "", 0, KEY_READ, &again));
  EXPECT_NE(a, again) << "a handle of its own, closed on its own";
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(a));
  EXPECT_EQ("deep", DefaultText(again, "b\\c"));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(again));

  // A predefined root with no name is handed back as itself.
  HKEY root = nullptr;
  EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, nullptr, 0, KEY_READ, &root));
  EXPECT_EQ(HKEY_LOCAL_MACHINE, root);
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(root));
}

TEST_F(PortableRegistry, UnreadableKeysRefuseOnlyThemselves) {
  Load("[HKEY_CURRENT_USER\\Software\\Lock\\Inner]\n[HKEY_CURRENT_USER\\Software\\Classes\\Locked.Class]\n");
  portable::MarkUnreadable(HKEY_CURRENT_USER, "software\\LOCK");
  portable::MarkUnreadable(HKEY_CLASSES_ROOT, "Locked.Class");
  HKEY key = nullptr;
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Lock", 0, KEY_READ, &key));
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegOpenKeyExA(HKEY_CLASSES_ROOT, "Locked.Class", 0, KEY_READ, &key));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Lock\\Absent", 0, KEY_READ, &key));
  // The key below, by its full path, and the key above still open; the
  // unreadable key is still listed among its parent's subkeys.
  RegCloseKey(Open(HKEY_CURRENT_USER, "Software\\Lock\\Inner"));
  EXPECT_EQ((std::vector<std::string>{"Classes", "Lock"}), Subkeys(HKEY_CURRENT_USER, "Software"));
  // A reset forgets the marks.
  portable::ResetRegistry();
  Load("[HKEY_CURRENT_USER\\Software\\Lock]\n");
  RegCloseKey(Open(HKEY_CURRENT_USER, "Software\\Lock"));
}

TEST_F(PortableRegistry, ClassesRootShowsUserOverMachine) {
  Load("[HKEY_LOCAL_MACHINE\\Software\\Classes\\Both]\n@=\"machine\"\n\"MachineOnly\"=\"m\"\n"
       "[HKEY_LOCAL_MACHINE\\Software\\Classes\\Both\\FromMachine]\n@=\"below machine\"\n"
       "[HKEY_LOCAL_MACHINE\\Software\\Classes\\Both\\shared]\n@=\"machine shared\"\n"
       "[HKEY_LOCAL_MACHINE\\Software\\Classes\\MachineOnly]\n"
       "[HKEY_CURRENT_USER\\Software\\Classes\\Both]\n@=\"user\"\n"
       "[HKEY_CURRENT_USER\\Software\\Classes\\Both\\FromUser]\n"
       "[HKEY_CURRENT_USER\\Software\\Classes\\Both\\Shared]\n@=\"user shared\"\n"
       "[HKEY_CURRENT_USER\\Software\\Classes\\UserOnly]\n");
  EXPECT_EQ((std::vector<std::string>{"Both", "MachineOnly", "UserOnly"}), Subkeys(HKEY_CLASSES_ROOT, ""));
  EXPECT_EQ((std::vector<std::string>{"FromMachine", "FromUser", "Shared"}), Subkeys(HKEY_CLASSES_ROOT, "Both"));
  EXPECT_EQ("user", DefaultText(HKEY_CLASSES_ROOT, "Both"));
  // Where the user's key exists its values hide the machine's entirely.
  EXPECT_EQ((std::vector<std::string>{""}), Values(HKEY_CLASSES_ROOT, "Both"));
  EXPECT_EQ("user shared", DefaultText(HKEY_CLASSES_ROOT, "Both\\shared"));
  EXPECT_EQ("below machine", DefaultText(HKEY_CLASSES_ROOT, "Both\\FromMachine"));
}

TEST_F(PortableRegistry, HandlesAreCheckedAndOutliveAReset) {
  Load("[HKEY_CURRENT_USER\\K]\n\"v\"=\"1\"\n");
  HKEY key = Open(HKEY_CURRENT_USER, "K");
  portable::ResetRegistry();
  BYTE data[8];
  DWORD size = sizeof data - 1;
  EXPECT_EQ(kKeyDeleted, RegQueryValueExA(key, "v", nullptr, nullptr, data, &size));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key)) << "a closed handle is no handle";
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueExA(key, "v", nullptr, nullptr, data, &size));
}

TEST_F(PortableRegistry, CallsAreTracedAsTheWin32BackendTracesThem) {
  Load("[HKEY_CURRENT_USER\\K\\S]\n\"v\"=\"1\"\n");
  trace::Start();
  HKEY key = nullptr;
  RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &key);
  char name[256];
  DWORD nameLength = 256;
  BYTE data[300];
  DWORD size = 256;
  RegQueryValueExA(key, "v", nullptr, nullptr, data, &size);
  nameLength = 256;
  size = 256;
  RegEnumValueA(key, 0, name, &nameLength, nullptr, nullptr, data, &size);
  nameLength = 256;
  RegEnumKeyExA(key, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(key);
  EXPECT_EQ((std::vector<std::string>{
                "RegOpenKeyExA(HKEY_CURRENT_USER, \"K\", 0, 0x20019)",
                "RegQueryValueExA(key, \"v\", 256)",
                "RegEnumValueA(key, 0, 256, 256)",
                "RegEnumKeyExA(key, 0, 256)",
                "RegCloseKey(key)",
            }),
            trace::Stop());
}

}  // namespace
