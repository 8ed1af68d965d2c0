// The registry reads and the walk over the vendor branches.
#include "discovery/registry_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discovery/path_buffer.h"
#include "discovery/registry_reads.h"
#include "platform/portable/machine.h"
#include "tests/unit/discovery/test_machine.h"

namespace {

using namespace discovery;
using Texts = std::vector<std::string>;

// A .reg line `"name"="data"` with the data's backslashes doubled.
std::string Value(const std::string& name, const std::string& data) {
  std::string escaped;
  for (char ch : data) {
    if (ch == '\\' || ch == '"') escaped += '\\';
    escaped += ch;
  }
  return "\"" + name + "\"=\"" + escaped + "\"\r\n";
}

std::string Key(const std::string& path) { return "\r\n[" + path + "]\r\n"; }

TEST(RegistryReads, EnumStringValueYieldsValuesInOrderAndRewindsAtTheFirstFailure) {
  TestMachine machine;
  machine.Registry(Key("HKEY_CURRENT_USER\\Software\\A") + Value("z", "1") + "\"n\"=dword:00000005\r\n" +
                   Value("a", "3") + Key("HKEY_CURRENT_USER\\Software\\B") + Value("b1", "4"));
  char name[kPathBufferSize];
  char data[kPathBufferSize];
  const auto next = [&](const char* key) {
    const plat::Status status = EnumStringValue(plat::HKEY_CURRENT_USER, key, name, data);
    return status == plat::ERROR_SUCCESS ? std::string(name) + "=" + data : "fail";
  };
  EXPECT_EQ("z=1", next("Software\\A"));
  EXPECT_EQ("n=", next("Software\\A"));  // not REG_SZ: empty data
  EXPECT_EQ("a=3", next("Software\\A"));
  EXPECT_EQ("fail", next("Software\\A"));
  EXPECT_EQ("z=1", next("Software\\A"));  // rewound
  EXPECT_EQ("fail", next("Software\\Missing"));
  EXPECT_EQ("b1=4", next("Software\\B"));  // a missing key rewinds too
  EXPECT_EQ("fail", next("Software\\B"));
}

TEST(RegistryReads, ReadStringValueGivesOnlyPlainStringsThatFit) {
  TestMachine machine;
  machine.Registry(Key("HKEY_LOCAL_MACHINE\\Software\\K") + Value("", "C:\\x.exe") + Value("sz", "text") +
                   "\"expand\"=hex(2):43,00,3a,00,00,00\r\n" + Value("long", std::string(256, 'x')) +
                   Value("fits", std::string(255, 'x')));
  struct Case {
    const char* key;
    const char* value;
    bool ok;
    std::string data;  // after the call; "untouched" keeps the initial text
  };
  const Case cases[] = {
      {"Software\\K", "", true, "C:\\x.exe"},
      {"Software\\K", "sz", true, "text"},
      {"Software\\K", "expand", true, ""},
      {"Software\\K", "fits", true, std::string(255, 'x')},
      {"Software\\K", "long", false, ""},
      {"Software\\K", "none", false, ""},
      {"Software\\Missing", "", false, "untouched"},
  };
  for (const auto& c : cases) {
    char data[kPathBufferSize] = "untouched";
    const plat::Status status = ReadStringValue(plat::HKEY_LOCAL_MACHINE, c.key, c.value, data);
    EXPECT_EQ(c.ok, status == plat::ERROR_SUCCESS) << c.value;
    EXPECT_EQ(c.data, data) << c.value;
  }
}

// Runs one search over a machine where every folder that a value names exists.
Texts Search(TestMachine& machine, const SearchSpec& search) {
  Scan(search);
  (void)machine;
  return TestMachine::Listed();
}

TEST(RegistryScanner, ExaminesEachValueByTheRules) {
  struct Case {
    const char* what;
    std::string key;  // below HKEY_CURRENT_USER
    std::string value;
    bool accepted;
  };
  const std::string target = "C:\\Target";
  const Case cases[] = {
      {"plug in the value name", "Software\\Corel\\Photo-Paint", Value("PluginDir", target), true},
      {"plug in the key path", "Software\\Corel\\Paint\\Plugins", Value("Path", target), true},
      {"Directory1", "Software\\Corel\\Paint", Value("Directory1", target), true},
      {"Directory2 inside a name", "Software\\Corel\\Paint", Value("MyDIRECTORY2x", target), true},
      {"Directory3", "Software\\Corel\\Paint", Value("directory3", target), true},
      {"Directory4", "Software\\Corel\\Paint", Value("Directory4", target), false},
      {"neither plug nor directory", "Software\\Corel\\Photo-Paint", Value("Path", target), false},
      {"pattern missing from the key path", "Software\\Corel\\Draw\\Plugins", Value("PluginDir", target), false},
      {"pattern in the value name only", "Software\\Corel\\Draw", Value("PaintPlugins", target), false},
      {"quoted data", "Software\\Corel\\Paint", Value("Plugin", "\"" + target + "\\\""), true},
      {"leading junk", "Software\\Corel\\Paint", Value("Plugin", " 1.2 - " + target), true},
      {"an environment variable", "Software\\Corel\\Paint", Value("Plugin", "%SystemDrive%\\Target"), false},
      {"REG_EXPAND_SZ", "Software\\Corel\\Paint", "\"Plugin\"=hex(2):43,00,3a,00,5c,00,54,00,61,00,72,00,67,00,65,00,74,00,00,00\r\n", false},
      {"REG_BINARY", "Software\\Corel\\Paint", "\"Plugin\"=hex:43,3a,5c,54,61,72,67,65,74,00\r\n", false},
      {"empty data", "Software\\Corel\\Paint", Value("Plugin", ""), false},
      {"a drive root", "Software\\Corel\\Paint", Value("Plugin", "C:\\"), false},
      {"no drive", "Software\\Corel\\Paint", Value("Plugin", "Target"), false},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    machine.Folder(target);
    machine.Registry(Key("HKEY_CURRENT_USER\\" + c.key) + c.value);
    const Texts expected = c.accepted ? Texts{"C:\\Target\\Quillmar\\"} : Texts{};
    EXPECT_EQ(expected, Search(machine, kVendorSearches[2])) << c.what;
  }
}

TEST(RegistryScanner, FilterAndSuffixApplyOnlyToValuesNoOtherRuleAccepts) {
  TestMachine machine;
  machine.Folder("C:\\Ed\\Plug-ins");
  machine.Folder("C:\\Other");
  machine.Registry(Key("HKEY_CURRENT_USER\\Software\\Ed\\Editor") + Value("InstallPath", "C:\\Ed\\") +
                   Value("Other", "C:\\Other"));
  EXPECT_EQ(Texts{"C:\\Ed\\Plug-Ins\\Quillmar\\"},
            Search(machine, SearchSpec{"software", "ed", "editor", "installpath", "Plug-ins"}));
}

TEST(RegistryScanner, WalksRootsThenKeysDepthFirstThenValuesInOrder) {
  TestMachine machine;
  for (const char* folder : {"C:\\Cu1", "C:\\Cu2", "C:\\Cu3", "C:\\Lm1", "C:\\Du1", "C:\\Ou1"}) machine.Folder(folder);
  machine.Registry(Key("HKEY_USERS\\.DEFAULT\\Software\\Quillmar") + Value("Plugin", "C:\\Du1") +
                   Key("HKEY_USERS\\S-1-5-21-1-2-3-1001\\Software\\Quillmar") + Value("Plugin", "C:\\Ou1") +
                   Key("HKEY_LOCAL_MACHINE\\Software\\Quillmar") + Value("Plugin", "C:\\Lm1") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\b") + Value("Plugin", "C:\\Cu3") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\A\\Deeper") + Value("Plugin", "C:\\Cu2") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar") + Value("PluginZ", "C:\\Cu1") +
                   Value("PluginA", "C:\\Lm1"));
  EXPECT_EQ((Texts{"C:\\Cu1\\Quillmar\\", "C:\\Lm1\\Quillmar\\", "C:\\Cu2\\Quillmar\\", "C:\\Cu3\\Quillmar\\",
                   "C:\\Du1\\Quillmar\\"}),
            Search(machine, kVendorSearches[0]));
}

TEST(RegistryScanner, HoldsNineteenLevelsAndPassesOverDeeperSubkeys) {
  TestMachine machine;
  std::string key = "HKEY_CURRENT_USER\\Software\\Quillmar";
  std::string body;
  for (int level = 1; level <= 20; ++level) {
    key += "\\K" + std::to_string(level);
    const std::string folder = "C:\\Level" + std::to_string(level);
    machine.Folder(folder);
    body += Key(key) + Value("Plugin", folder);
  }
  machine.Folder("C:\\After");
  body += Key("HKEY_CURRENT_USER\\Software\\Quillmar\\K1\\K2\\K3\\K4\\K5\\K6\\K7\\K8\\K9\\K10\\K11\\K12\\K13\\K14\\K15"
              "\\K16\\K17\\K18\\K19\\L20") +
          Value("Plugin", "C:\\Level20") + Key("HKEY_CURRENT_USER\\Software\\Quillmar\\L1") +
          Value("Plugin", "C:\\After");
  machine.Registry(body);
  Texts expected;
  for (int level = 1; level <= 19; ++level) expected.push_back("C:\\Level" + std::to_string(level) + "\\Quillmar\\");
  expected.push_back("C:\\After\\Quillmar\\");
  EXPECT_EQ(expected, Search(machine, kVendorSearches[0]));
}

TEST(RegistryScanner, PassesOverASubkeyWhosePathWouldNotFit) {
  TestMachine machine;
  machine.Folder("C:\\Fits");
  machine.Folder("C:\\Long");
  machine.Folder("C:\\Next");
  // "software\quillmar\" + 200 + "\" + 180 characters: 399, the most a path holds.
  const std::string parent = "HKEY_CURRENT_USER\\Software\\Quillmar\\" + std::string(200, 'p');
  machine.Registry(Key(parent + "\\" + std::string(180, 'a')) + Value("Plugin", "C:\\Fits") +
                   Key(parent + "\\" + std::string(181, 'b')) + Value("Plugin", "C:\\Long") +
                   Key(parent + "\\c") + Value("Plugin", "C:\\Next"));
  EXPECT_EQ((Texts{"C:\\Fits\\Quillmar\\", "C:\\Next\\Quillmar\\"}), Search(machine, kVendorSearches[0]));
}

TEST(RegistryScanner, ValueTooLongEndsItsKeysValuesButNotItsSubkeys) {
  TestMachine machine;
  for (const char* folder : {"C:\\V1", "C:\\V3", "C:\\Sub", "C:\\Next"}) machine.Folder(folder);
  machine.Registry(Key("HKEY_CURRENT_USER\\Software\\Quillmar\\K") + Value("Plugin1", "C:\\V1") +
                   Value("Plugin2", "C:\\" + std::string(296, 'x')) + Value("Plugin3", "C:\\V3") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\K\\Sub") + Value("Plugin", "C:\\Sub") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\L") + Value("Plugin" + std::string(256, 'n'), "C:\\V3") +
                   Value("Plugin", "C:\\Next"));
  EXPECT_EQ((Texts{"C:\\V1\\Quillmar\\", "C:\\Sub\\Quillmar\\"}), Search(machine, kVendorSearches[0]));
}

TEST(RegistryScanner, AKeyThatCannotBeOpenedIsPassedOver) {
  TestMachine machine;
  for (const char* folder : {"C:\\Locked", "C:\\Below", "C:\\Open"}) machine.Folder(folder);
  machine.Registry(Key("HKEY_CURRENT_USER\\Software\\Quillmar\\A") + Value("Plugin", "C:\\Locked") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\A\\B") + Value("Plugin", "C:\\Below") +
                   Key("HKEY_CURRENT_USER\\Software\\Quillmar\\C") + Value("Plugin", "C:\\Open"));
  plat::portable::MarkUnreadable(plat::HKEY_CURRENT_USER, "Software\\Quillmar\\A");
  EXPECT_EQ(Texts{"C:\\Open\\Quillmar\\"}, Search(machine, kVendorSearches[0]));
}

TEST(RegistryScanner, FindsNothingWithoutTheVendorKeys) {
  TestMachine machine;
  machine.Folder("C:\\X");
  machine.Registry(Key("HKEY_CURRENT_USER\\Software\\Other\\Plugins") + Value("Plugin", "C:\\X"));
  RunVendorSearches();
  EXPECT_EQ(Texts{}, TestMachine::Listed());
}

}  // namespace
