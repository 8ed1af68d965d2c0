// The portable backend's .reg loader: every syntax the registry editor
// writes, in each encoding, and malformed files refused whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/portable/machine.h"
#include "platform/registry.h"

namespace {

using namespace plat;
using Bytes = std::vector<BYTE>;

constexpr const char* kHeader5 = "Windows Registry Editor Version 5.00\r\n\r\n";

struct Stored {
  Status status = ERROR_FILE_NOT_FOUND;
  DWORD type = 0;
  Bytes bytes;
};

// A value as the ANSI calls return it.
Stored Query(HKEY root, const char* path, const char* name) {
  Stored stored;
  HKEY key = nullptr;
  stored.status = RegOpenKeyExA(root, path, 0, KEY_READ, &key);
  if (stored.status != ERROR_SUCCESS) return stored;
  BYTE data[1024];
  DWORD size = sizeof data - 1;
  stored.status = RegQueryValueExA(key, name, nullptr, &stored.type, data, &size);
  if (stored.status == ERROR_SUCCESS) stored.bytes.assign(data, data + size);
  RegCloseKey(key);
  return stored;
}

bool KeyExists(HKEY root, const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

DWORD SubkeyCount(HKEY root) {
  DWORD count = 0;
  char name[256];
  DWORD length = sizeof name;
  while (RegEnumKeyExA(root, count, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
    ++count;
    length = sizeof name;
  }
  return count;
}

// A REG_SZ's bytes: the text and its NUL.
Bytes Sz(const std::string& text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// A file as the registry editor exports it: UTF-16LE with its byte order
// mark and CRLF line ends.
std::string Utf16Export(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t ch : text) {
    if (ch == u'\n') {
      bytes += '\r';
      bytes += '\0';
    }
    bytes += static_cast<char>(ch & 0xFF);
    bytes += static_cast<char>(ch >> 8);
  }
  return bytes;
}

class RegLoader : public ::testing::Test {
 protected:
  void SetUp() override { portable::ResetRegistry(); }
  void TearDown() override { portable::ResetRegistry(); }

  void Load(const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(portable::LoadRegText(bytes, "test.reg", &error)) << error;
  }
};

struct ValueCase {
  const char* line;  // one value line (or continued lines) in [HKEY_CURRENT_USER\Software\T]
  const char* name;
  DWORD type;
  Bytes bytes;
};

TEST_F(RegLoader, ValueSyntaxes) {
  const std::vector<ValueCase> cases = {
      {"\"s\"=\"plain text\"", "s", REG_SZ, Sz("plain text")},
      {"\"esc\"=\"C:\\\\Dir \\\"q\\\"\"", "esc", REG_SZ, Sz("C:\\Dir \"q\"")},
      {"\"n\\\\a\\\"me\"=\"x\"", "n\\a\"me", REG_SZ, Sz("x")},
      {"@=\"default\"", "", REG_SZ, Sz("default")},
      {"\"spaced\" = \"x\"", "spaced", REG_SZ, Sz("x")},
      {"\"empty\"=\"\"", "empty", REG_SZ, Bytes{0}},
      {"\"d\"=dword:0000002a", "d", REG_DWORD, Bytes{0x2a, 0, 0, 0}},
      {"\"dshort\"=dword:1F", "dshort", REG_DWORD, Bytes{0x1f, 0, 0, 0}},
      {"\"dmax\"=dword:ffffffff", "dmax", REG_DWORD, Bytes{0xff, 0xff, 0xff, 0xff}},
      {"\"b\"=hex:01,02,ff", "b", REG_BINARY, Bytes{1, 2, 0xff}},
      {"\"bnone\"=hex:", "bnone", REG_BINARY, Bytes{}},
      {"\"none\"=hex(0):05", "none", REG_NONE, Bytes{5}},
      {"\"q\"=hex(b):01,00,00,00,00,00,00,80", "q", REG_QWORD, Bytes{1, 0, 0, 0, 0, 0, 0, 0x80}},
      {"\"dw\"=hex(4):2a,00,00,00", "dw", REG_DWORD, Bytes{0x2a, 0, 0, 0}},
      // Text types in a 5.00 file are UTF-16LE; the ANSI calls see the code page.
      {"\"x\"=hex(2):25,00,41,00,e9,00,ac,20,00,00", "x", REG_EXPAND_SZ, Bytes{'%', 'A', 0xe9, 0x80, 0}},
      {"\"m\"=hex(7):61,00,00,00,62,00,00,00,00,00", "m", REG_MULTI_SZ, Bytes{'a', 0, 'b', 0, 0}},
      {"\"u\"=hex(1):41,00,00,01", "u", REG_SZ, Bytes{'A', '?'}},  // stored without a NUL; U+0100 isn't in the code page
      {"\"odd\"=hex(2):41,00,42", "odd", REG_EXPAND_SZ, Bytes{'A'}},  // half a character is dropped
      {"\"c\"=hex:01,02,\\\r\n  03,04,\\\r\n\t05", "c", REG_BINARY, Bytes{1, 2, 3, 4, 5}},
      {"\"c2\"=hex(7):61,00,\\\r\n  00,00,00,00", "c2", REG_MULTI_SZ, Bytes{'a', 0, 0}},
  };
  std::string file = std::string(kHeader5) + "; a comment\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n";
  for (const auto& c : cases) file += std::string(c.line) + "\r\n\r\n";
  Load(file);
  for (const auto& c : cases) {
    const Stored stored = Query(HKEY_CURRENT_USER, "Software\\T", c.name);
    ASSERT_EQ(ERROR_SUCCESS, stored.status) << c.line;
    EXPECT_EQ(c.type, stored.type) << c.line;
    EXPECT_EQ(c.bytes, stored.bytes) << c.line;
  }
}

TEST_F(RegLoader, DeletionsAndSectionsOfEveryRoot) {
  Load(std::string(kHeader5) +
       "[HKEY_LOCAL_MACHINE\\Software\\Gone\\Deep\\Deeper]\r\n"
       "[HKEY_LOCAL_MACHINE\\Software\\Kept]\r\n"
       "\"a\"=\"1\"\r\n"
       "\"b\"=\"2\"\r\n"
       "[hkey_local_machine\\SOFTWARE\\kept]\r\n"  // root and key names without regard to case
       "\"A\"=-\r\n"
       "[-HKEY_LOCAL_MACHINE\\Software\\Gone]\r\n"
       "[-HKEY_LOCAL_MACHINE\\Software\\NeverThere]\r\n"
       "[HKEY_CLASSES_ROOT\\.ext]\r\n"
       "@=\"ExtFile\"\r\n"
       "[HKEY_USERS\\.DEFAULT\\Software\\U]\r\n"
       "[HKEY_CURRENT_CONFIG\\Software\\C]\r\n");
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Software\\Gone"));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Query(HKEY_LOCAL_MACHINE, "Software\\Kept", "a").status);
  EXPECT_EQ(Sz("2"), Query(HKEY_LOCAL_MACHINE, "Software\\Kept", "b").bytes);
  // The registry editor puts HKEY_CLASSES_ROOT's keys into the machine's classes.
  EXPECT_EQ(Sz("ExtFile"), Query(HKEY_LOCAL_MACHINE, "Software\\Classes\\.ext", "").bytes);
  EXPECT_EQ(Sz("ExtFile"), Query(HKEY_CLASSES_ROOT, ".ext", "").bytes);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\Classes\\.ext"));
  EXPECT_TRUE(KeyExists(HKEY_USERS, ".default\\software\\u"));
}

TEST_F(RegLoader, Encodings) {
  // U+00E9 and U+20AC are in the code page (0xE9, 0x80); U+0100 isn't.
  const std::u16string body =
      u"Windows Registry Editor Version 5.00\n\n"
      u"[HKEY_CURRENT_USER\\Software\\Caf\u00e9]\n"
      u"\"Name\u00e9\"=\"\u20ac \u0100\"\n"
      u"\"Wide\"=hex(2):e9,00,00,00\n";
  Load(Utf16Export(body));
  EXPECT_EQ((Bytes{0x80, ' ', '?', 0}), Query(HKEY_CURRENT_USER, "Software\\Caf\xe9", "Name\xe9").bytes);
  EXPECT_EQ((Bytes{0xe9, 0}), Query(HKEY_CURRENT_USER, "Software\\CAF\xc9", "Wide").bytes);

  portable::ResetRegistry();
  const std::string utf8 = "[HKEY_CURRENT_USER\\Software\\T]\n\"v\"=\"Caf\xc3\xa9 \xc4\x80\"\n";
  Load("\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n" + utf8);
  EXPECT_EQ((Bytes{'C', 'a', 'f', 0xe9, ' ', '?', 0}), Query(HKEY_CURRENT_USER, "Software\\T", "v").bytes);

  portable::ResetRegistry();
  Load("Windows Registry Editor Version 5.00\n\n" + utf8);  // UTF-8 without its mark
  EXPECT_EQ((Bytes{'C', 'a', 'f', 0xe9, ' ', '?', 0}), Query(HKEY_CURRENT_USER, "Software\\T", "v").bytes);

  portable::ResetRegistry();
  Load("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"v\"=\"Caf\xe9\"\r\n");  // ANSI
  EXPECT_EQ((Bytes{'C', 'a', 'f', 0xe9, 0}), Query(HKEY_CURRENT_USER, "Software\\T", "v").bytes);

  // REGEDIT4 is ANSI throughout: hex(2) and hex(7) data are the bytes themselves.
  portable::ResetRegistry();
  Load("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"v\"=\"\xe9\"\r\n\"x\"=hex(2):41,e9,00\r\n");
  EXPECT_EQ((Bytes{0xe9, 0}), Query(HKEY_CURRENT_USER, "Software\\T", "v").bytes);
  EXPECT_EQ((Bytes{'A', 0xe9, 0}), Query(HKEY_CURRENT_USER, "Software\\T", "x").bytes);
}

TEST_F(RegLoader, LoadsFileFromDisk) {
  const auto path = std::filesystem::temp_directory_path() / "portable_reg_loader_test.reg";
  {
    std::ofstream out(path, std::ios::binary);
    out << Utf16Export(u"Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\F]\n\"v\"=dword:00000007\n");
  }
  std::string error;
  EXPECT_TRUE(portable::LoadRegFile(path.string(), &error)) << error;
  std::filesystem::remove(path);
  EXPECT_EQ((Bytes{7, 0, 0, 0}), Query(HKEY_CURRENT_USER, "Software\\F", "v").bytes);

  EXPECT_FALSE(portable::LoadRegFile(path.string(), &error));
  EXPECT_NE(std::string::npos, error.find(path.string())) << error;
}

struct MalformedCase {
  std::string lines;  // after the header and a valid section with a value (lines 1 to 4)
  int line;           // where the fault is reported
  const char* what;   // a word of the message
};

TEST_F(RegLoader, MalformedFilesAreRefusedWhole) {
  const std::vector<MalformedCase> cases = {
      {"[HKLM\\Software\\X]", 5, "root"},
      {"[HKEY_LOCAL_MACHINE\\Software\\X", 5, "]"},
      {"[HKEY_LOCAL_MACHINE\\Software\\\\X]", 5, "empty"},
      {"[-HKEY_CURRENT_USER]", 5, "root"},
      {"[-HKEY_CLASSES_ROOT]", 5, "root"},
      {"[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]", 5, "255"},
      {std::string("[HKEY_CURRENT_USER\\a") + '\0' + "b]", 5, "NUL"},  // no ANSI call could name these
      {std::string("\"a") + '\0' + "b\"=\"x\"", 5, "NUL"},
      {"\"v\"=\"open", 5, "quotation"},
      {"\"v\"=\"C:\\Dir\"", 5, "escape"},
      {"\"v\"=\"x\" trailing", 5, "after"},
      {"\"v\" \"x\"", 5, "="},
      {"\"v\"=dword:123456789", 5, "dword"},
      {"\"v\"=dword:xyz", 5, "dword"},
      {"\"v\"=hex:01,2g", 5, "byte"},
      {"\"v\"=hex:01,02,", 5, "comma"},
      {"\"v\"=hex(2:00", 5, "hex(N)"},
      {"\"v\"=hex:01,\\\n  02,\\\n  zz", 7, "byte"},
      {"\"v\"=hex:01,\\", 5, "ends"},
      {"\"v\"=hex:01\\\n  02", 6, "comma"},
      {"\"v\"=string", 5, "unrecognised"},
      {"garbage", 5, "unrecognised"},
      {"[-HKEY_CURRENT_USER\\Software\\Old]\n\"v\"=\"1\"", 6, "deleted"},
  };
  for (const auto& c : cases) {
    portable::ResetRegistry();
    const std::string file =
        std::string("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Before]\n\"ok\"=\"1\"\n") +
        c.lines + "\n";
    std::string error;
    EXPECT_FALSE(portable::LoadRegText(file, "bad.reg", &error)) << c.lines;
    const std::string prefix = "bad.reg:" + std::to_string(c.line) + ": ";
    EXPECT_EQ(prefix, error.substr(0, prefix.size())) << c.lines << "\n" << error;
    EXPECT_NE(std::string::npos, error.find(c.what, prefix.size())) << c.lines << "\n" << error;
    EXPECT_EQ(0u, SubkeyCount(HKEY_CURRENT_USER)) << "nothing may be loaded: " << c.lines;
  }
}

TEST_F(RegLoader, MisplacedHeadersAndValuesAreRefused) {
  const struct {
    std::string file;
    const char* prefix;
  } cases[] = {
      {"", "f.reg:1: "},
      {"Windows Registry Editor Version 4.00\n", "f.reg:1: "},
      {"\nREGEDIT4\n", "f.reg:1: "},
      {"\xFE\xFF", "f.reg:1: "},  // UTF-16 big-endian isn't what the editor writes
      {"REGEDIT4\n\n\"v\"=\"before any key\"\n[HKEY_CURRENT_USER\\Software\\T]\n", "f.reg:3: "},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(portable::LoadRegText(c.file, "f.reg", &error)) << c.file;
    EXPECT_EQ(c.prefix, error.substr(0, std::string(c.prefix).size())) << error;
    EXPECT_EQ(0u, SubkeyCount(HKEY_CURRENT_USER));
  }
}

TEST_F(RegLoader, LaterFilesAddToEarlierOnes) {
  Load("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\T]\n\"a\"=\"1\"\n\"b\"=\"2\"\n");
  std::string error;
  EXPECT_FALSE(portable::LoadRegText("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\T]\n\"a\"=-\nbroken\n", "g.reg", &error));
  EXPECT_EQ(ERROR_SUCCESS, Query(HKEY_CURRENT_USER, "Software\\T", "a").status) << "a refused file changes nothing";
  Load("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\T]\n\"a\"=\"3\"\n");
  EXPECT_EQ(Sz("3"), Query(HKEY_CURRENT_USER, "Software\\T", "a").bytes);
  EXPECT_EQ(Sz("2"), Query(HKEY_CURRENT_USER, "Software\\T", "b").bytes);
}

}  // namespace
