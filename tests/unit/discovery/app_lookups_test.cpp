// The application lookups, the settings-file scan and the whole discovery.
#include "discovery/app_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discovery/path_buffer.h"
#include "discovery/work_path.h"
#include "platform/portable/registry_view_model.h"
#include "platform/trace.h"
#include "tests/unit/discovery/test_machine.h"

namespace {

using namespace discovery;
using Texts = std::vector<std::string>;

std::string Escaped(const std::string& data) {
  std::string escaped;
  for (char ch : data) {
    if (ch == '\\' || ch == '"') escaped += '\\';
    escaped += ch;
  }
  return escaped;
}

std::string DefaultValue(const std::string& key, const std::string& data) {
  return "\r\n[" + key + "]\r\n@=\"" + Escaped(data) + "\"\r\n";
}

TEST(LookupAppFolder, GivesTheFolderOfTheRegisteredProgram) {
  struct Case {
    std::string value;  // .reg line of the default value; "" for no key at all
    const char* folder;  // null: no folder
    const char* program;  // the program's path beside the folder ("": none)
  };
  const Case cases[] = {
      {"@=\"C:\\\\Apps\\\\Fw\\\\Fireworks.exe\"", "C:\\Apps\\Fw\\", "C:\\Apps\\Fw\\Fireworks.exe"},
      {"@=\"\\\"C:\\\\Apps\\\\Editor\\\\editor.exe\\\" \\\"%1\\\"\"", "C:\\Apps\\Editor\\",
       "C:\\Apps\\Editor\\editor.exe"},
      {"@=\"C:\\\\Apps\\\\Painter\\\\Painter.exe %1\"", "C:\\Apps\\Painter\\", "C:\\Apps\\Painter\\Painter.exe"},
      {"@=\"C:\\\\x.exe\"", "C:\\", "C:\\x.exe"},
      {"@=\"editor.exe\"", nullptr, ""},
      {"@=\"\\\\\\\\server\\\\share\\\\ed.exe\"", nullptr, ""},
      {"@=hex(2):43,00,3a,00,5c,00,41,00,5c,00,62,00,00,00", nullptr, ""},
      {"@=\"C:\\\\" + std::string(260, 'x') + "\\\\a.exe\"", nullptr, ""},
      {"\"other\"=\"C:\\\\Apps\\\\a.exe\"", nullptr, ""},
      {"", nullptr, ""},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    if (!c.value.empty()) machine.Registry("[HKEY_LOCAL_MACHINE\\Software\\Classes\\Ed\\shell\\open\\command]\r\n" + c.value);
    char output[kPathBufferSize] = "untouched";
    char program[kPathBufferSize] = "";
    char* result =
        LookupAppFolder(plat::HKEY_CLASSES_ROOT, "Ed", "shell\\open\\command", output, sizeof output, 0, program);
    if (c.folder) {
      EXPECT_EQ(output, result) << c.value;
      EXPECT_STREQ(c.folder, output) << c.value;
    } else {
      EXPECT_EQ(nullptr, result) << c.value;
      EXPECT_STREQ("untouched", output) << c.value;
    }
    EXPECT_STREQ(c.program, program) << c.value;
  }
}

// A path record: 0x80, the length byte (the text's length unless given), the
// text, and its NUL unless left out.
std::string Record(const std::string& text, int length = -1, bool nul = true) {
  std::string bytes = "\x80";
  bytes += static_cast<char>(length < 0 ? text.size() : static_cast<std::size_t>(length));
  bytes += text;
  if (nul) bytes += '\0';
  return bytes;
}

TEST(ScanPainterSettings, TakesTheFirstCompleteRecordWhoseLengthMatches) {
  const std::string longName = std::string(246, 'n');  // D:\ and 246 characters: 249
  struct Case {
    const char* what;
    std::string bytes;
    Texts listed;
  };
  const std::string plugins = "D:\\Plugins\\";
  const Texts found = {"D:\\Plugins\\Quillmar\\"};
  const Case cases[] = {
      {"a record at the first byte", Record(plugins), found},
      {"a record after other bytes", std::string("\x00\x80\x80:\\", 5) + Record(plugins) + "tail", found},
      {"a wrong length byte, then a good record", Record("D:\\Other\\", 10) + Record(plugins), found},
      {"a folder that doesn't exist ends the scan", Record("D:\\Gone\\") + Record(plugins), {}},
      {"a text of 249 characters", Record("D:\\" + longName), {"D:\\N" + std::string(245, 'n') + "\\Quillmar\\"}},
      {"a text reaching 250 bytes is given up", Record("D:\\Plugins\\" + std::string(239, 'x'), 250, false) +
                                                       std::string(5, 'y') + '\0' + Record(plugins),
       found},
      {"the end of the file inside a record", Record(plugins, -1, false), {}},
      {"a record without its mark", std::string("\x0b") + plugins + '\0', {}},
      {"a digit for a drive letter", Record("1:\\Plugins\\"), {}},
      {"an empty file", "", {}},
      // Of a text given up at 250 bytes only its last byte can start a record.
      {"a record starting at the last byte of a given-up text",
       Record("C:\\" + std::string(246, 'a') + "\x80", 255, false) + std::string("\x0b") + plugins + '\0', found},
      {"a record starting at the next-to-last byte of a given-up text",
       Record("C:\\" + std::string(245, 'a') + "\x80\x0b", 255, false) + plugins + '\0', {}},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    machine.Folder("D:\\Plugins");
    machine.Folder("D:\\Other");
    machine.Folder("D:\\" + longName);
    machine.File("C:\\Painter\\painter.set", c.bytes);
    ScanPainterSettings("C:\\Painter\\painter.set");
    EXPECT_EQ(c.listed, TestMachine::Listed()) << c.what;
  }
}

TEST(ScanPainterSettings, AMissingFileAddsNothing) {
  TestMachine machine;
  ScanPainterSettings("C:\\Painter\\painter.set");
  EXPECT_EQ(Texts{}, TestMachine::Listed());
}

TEST(DiscoverPluginFolders, RunsTheSearchesThenTheThreeLookupsInOrder) {
  TestMachine machine;
  for (const char* folder : {"C:\\Ps\\Plug-ins", "C:\\Fw\\plug-ins", "C:\\Pi", "C:\\Painter", "D:\\Plugins"}) {
    machine.Folder(folder);
  }
  machine.File("C:\\Painter\\painter.set", Record("D:\\Plugins\\"));
  machine.Registry(
      DefaultValue("HKEY_LOCAL_MACHINE\\Software\\Classes\\PainterFile\\shell\\open\\command",
                   "\"C:\\Painter\\painter.exe\" \"%1\"") +
      DefaultValue("HKEY_LOCAL_MACHINE\\Software\\Classes\\PI3.Image\\shell\\open\\command", "C:\\Pi\\pi.exe %1") +
      DefaultValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\fireworks.exe",
                   "C:\\Fw\\Fireworks.exe") +
      "\r\n[HKEY_CURRENT_USER\\Software\\Xara\\XaraX\\Plugins]\r\n\"Path\"=\"C:\\\\Fw\\\\Plug-ins\"\r\n"
      "\r\n[HKEY_CURRENT_USER\\Software\\Adobe\\Photoshop\\8.0]\r\n\"PluginPath\"=\"C:\\\\Ps\\\\Plug-ins\"\r\n");
  DiscoverPluginFolders();
  EXPECT_EQ((Texts{"C:\\Ps\\Plug-Ins\\Quillmar\\", "C:\\Fw\\Plug-Ins\\Quillmar\\", "C:\\Pi\\Quillmar\\",
                   "D:\\Plugins\\Quillmar\\"}),
            TestMachine::Listed());
}

TEST(DiscoverPluginFolders, EachLookupRunsWhetherTheEarlierOnesFoundAnything) {
  TestMachine machine;
  machine.Folder("C:\\Painter");
  machine.Folder("D:\\Plugins");
  machine.File("C:\\Painter\\painter.set", Record("D:\\Plugins\\"));
  machine.Registry(DefaultValue("HKEY_LOCAL_MACHINE\\Software\\Classes\\PainterFile\\shell\\open\\command",
                                "C:\\Painter\\painter.exe"));
  DiscoverPluginFolders();
  EXPECT_EQ(Texts{"D:\\Plugins\\Quillmar\\"}, TestMachine::Listed());
  EXPECT_STREQ("C:\\Painter\\painter.set", WorkPath);
}

// HKEY_CLASSES_ROOT shows the current user's Software\Classes (which a
// standard user writes) over the machine's: a folder that only the user's
// open command names counts as theirs, so that the unattended installation
// doesn't take it without /DIR. The list is what the merged view gives.
TEST(DiscoverPluginFolders, AFolderOnlyTheUsersFileTypesNameCountsAsTheirs) {
  const std::string machineClasses = "HKEY_LOCAL_MACHINE\\Software\\Classes\\";
  const std::string userClasses = "HKEY_CURRENT_USER\\Software\\Classes\\";
  const std::string pi = "PI3.Image\\shell\\open\\command";
  const std::string painter = "PainterFile\\shell\\open\\command";
  const struct {
    const char* what;
    std::string registry;
    Texts listed;
    bool userOnly;
  } cases[] = {
      {"the machine's command", DefaultValue(machineClasses + pi, "C:\\Pi\\pi.exe %1"), {"C:\\Pi\\Quillmar\\"}, false},
      {"the same command in the user's classes", DefaultValue(userClasses + pi, "C:\\Pi\\pi.exe %1"),
       {"C:\\Pi\\Quillmar\\"}, true},
      {"the user's command over the machine's",
       DefaultValue(machineClasses + pi, "C:\\Pi\\pi.exe %1") + DefaultValue(userClasses + pi, "C:\\Ui\\ui.exe %1"),
       {"C:\\Ui\\Quillmar\\"}, true},
      {"the user's command naming the machine's folder too",
       DefaultValue(machineClasses + pi, "C:\\Pi\\pi.exe %1") +
           DefaultValue(userClasses + pi, "\"C:\\Pi\\other.exe\" \"%1\""),
       {"C:\\Pi\\Quillmar\\"}, false},
      {"the machine's settings file", DefaultValue(machineClasses + painter, "C:\\Painter\\painter.exe"),
       {"D:\\Plugins\\Quillmar\\"}, false},
      {"a settings file the user's command names", DefaultValue(userClasses + painter, "C:\\Painter\\painter.exe"),
       {"D:\\Plugins\\Quillmar\\"}, true},
  };
  for (const auto& c : cases) {
    TestMachine machine;
    for (const char* folder : {"C:\\Pi", "C:\\Ui", "C:\\Painter", "D:\\Plugins"}) machine.Folder(folder);
    machine.File("C:\\Painter\\painter.set", Record("D:\\Plugins\\"));
    machine.Registry(c.registry);
    DiscoverPluginFolders();
    EXPECT_EQ(c.listed, TestMachine::Listed()) << c.what;
    EXPECT_EQ(c.userOnly, NamedOnlyByCurrentUser(0)) << c.what;
  }
}

// The program the portable backend stands for, for one test.
class ModelledProgramScope {
 public:
  explicit ModelledProgramScope(plat::portable::ModelledProgram program)
      : saved_(plat::portable::CurrentModelledProgram()) {
    plat::portable::ModelProgram(program);
  }
  ~ModelledProgramScope() { plat::portable::ModelProgram(saved_); }
  ModelledProgramScope(const ModelledProgramScope&) = delete;
  ModelledProgramScope& operator=(const ModelledProgramScope&) = delete;

 private:
  plat::portable::ModelledProgram saved_;
};

// A machine with the maker's key and an App Paths entry in each registry view
// of HKEY_LOCAL_MACHINE, and the maker's key under the shared user roots.
void PerViewMachine(TestMachine& machine) {
  for (const char* folder : {"C:\\Cu", "C:\\Lm64", "C:\\Lm32", "C:\\Du", "C:\\Fw64\\plug-ins",
                             "C:\\Fw32\\plug-ins"}) {
    machine.Folder(folder);
  }
  const char* const kAppPaths = "\\Microsoft\\Windows\\CurrentVersion\\App Paths\\fireworks.exe";
  machine.Registry(
      "\r\n[HKEY_CURRENT_USER\\Software\\Quillmar]\r\n\"Plugins\"=\"C:\\\\Cu\"\r\n"
      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmar]\r\n\"Plugins\"=\"C:\\\\Lm64\"\r\n"
      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Quillmar]\r\n\"Plugins\"=\"C:\\\\Lm32\"\r\n"
      "\r\n[HKEY_USERS\\.DEFAULT\\Software\\Quillmar]\r\n\"Plugins\"=\"C:\\\\Du\"\r\n" +
      DefaultValue(std::string("HKEY_LOCAL_MACHINE\\SOFTWARE") + kAppPaths, "C:\\Fw64\\Fireworks.exe") +
      DefaultValue(std::string("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node") + kAppPaths, "C:\\Fw32\\Fireworks.exe"));
}

// Each program lists its own view's folders first; on 32-bit Windows there
// is one view, so the keys below WOW6432Node are never read.
TEST(DiscoverPluginFolders, ReadsTheMachineKeysInTheProgramsOwnViewThenTheOther) {
  using plat::portable::ModelledProgram;
  const struct {
    ModelledProgram program;
    Texts listed;
  } cases[] = {
      {ModelledProgram::Program64,
       {"C:\\Cu\\Quillmar\\", "C:\\Lm64\\Quillmar\\", "C:\\Lm32\\Quillmar\\", "C:\\Du\\Quillmar\\",
        "C:\\Fw64\\Plug-Ins\\Quillmar\\", "C:\\Fw32\\Plug-Ins\\Quillmar\\"}},
      {ModelledProgram::Program32OnWindows64,
       {"C:\\Cu\\Quillmar\\", "C:\\Lm32\\Quillmar\\", "C:\\Lm64\\Quillmar\\", "C:\\Du\\Quillmar\\",
        "C:\\Fw32\\Plug-Ins\\Quillmar\\", "C:\\Fw64\\Plug-Ins\\Quillmar\\"}},
      {ModelledProgram::Program32OnWindows32,
       {"C:\\Cu\\Quillmar\\", "C:\\Lm64\\Quillmar\\", "C:\\Du\\Quillmar\\", "C:\\Fw64\\Plug-Ins\\Quillmar\\"}},
  };
  for (const auto& c : cases) {
    ModelledProgramScope scope(c.program);
    TestMachine machine;
    PerViewMachine(machine);
    DiscoverPluginFolders();
    EXPECT_EQ(c.listed, TestMachine::Listed()) << static_cast<int>(c.program);
  }
}

// The keys both views share are read once, without a view flag; only the
// machine's keys are read in a named view, in both.
TEST(DiscoverPluginFolders, ReadsSharedKeysOnceAndOnlyMachineKeysPerView) {
  TestMachine machine;
  PerViewMachine(machine);
  plat::trace::Start();
  DiscoverPluginFolders();
  const std::vector<std::string> trace = plat::trace::Stop();
  int userStarts = 0;
  int viewed64 = 0;
  int viewed32 = 0;
  for (const std::string& line : trace) {
    if (!line.starts_with("RegOpenKeyExA(")) continue;
    const bool machineKey = line.starts_with("RegOpenKeyExA(HKEY_LOCAL_MACHINE");
    if (line.ends_with(", 0, 0x20119)")) {
      ++viewed64;
    } else if (line.ends_with(", 0, 0x20219)")) {
      ++viewed32;
    } else {
      EXPECT_FALSE(machineKey) << line;
    }
    if (!machineKey) {
      EXPECT_TRUE(line.ends_with(", 0, 0x20019)")) << line;
    }
    if (line == "RegOpenKeyExA(HKEY_CURRENT_USER, \"software\\quillmar\", 0, 0x20019)") ++userStarts;
  }
  EXPECT_GT(viewed64, 0);
  EXPECT_GT(viewed32, 0);
  // The maker's key holds one value and no subkey: its walk opens it twice
  // for the values (the value, then the end) and once for the subkeys.
  EXPECT_EQ(3, userStarts);
}

}  // namespace
