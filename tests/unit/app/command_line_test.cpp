// The installer's command line: what it accepts, how it reads quoted and
// mixed-case switches, and why it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/command_line.h"

namespace {

using app::CommandLine;
using app::ParseCommandLine;

TEST(ProgramName, IsSkippedQuotedOrNot) {
  EXPECT_STREQ(app::SkipProgramName("\"C:\\Program Files\\Setup\\setup.exe\" /S"), "/S");
  EXPECT_STREQ(app::SkipProgramName("setup.exe   /UNINSTALL /S"), "/UNINSTALL /S");
  EXPECT_STREQ(app::SkipProgramName("\"C:\\a b\\setup.exe\""), "");
  EXPECT_STREQ(app::SkipProgramName("setup.exe "), "");
}

TEST(CommandLine, NoArgumentsIsTheWindow) {
  CommandLine line;
  ASSERT_TRUE(ParseCommandLine("", &line));
  EXPECT_FALSE(line.any);
  EXPECT_FALSE(line.silent || line.uninstall || line.help);
}

TEST(CommandLine, ReadsSwitchesInAnyCase) {
  CommandLine line;
  ASSERT_TRUE(ParseCommandLine("/s /dir=\"C:\\Program Files\\Xara\\Plugins\\Quillmar\" /Skip=STONECARVE "
                               "/log=\"C:\\logs\\install log.txt\"",
                               &line))
      << line.error;
  EXPECT_TRUE(line.any);
  EXPECT_TRUE(line.silent);
  EXPECT_FALSE(line.uninstall);
  // The folder gets its trailing backslash; the component its own spelling.
  EXPECT_STREQ(line.dir, "C:\\Program Files\\Xara\\Plugins\\Quillmar\\");
  ASSERT_EQ(line.skipCount, 1u);
  EXPECT_STREQ(line.skips[0], "Stonecarve");
  EXPECT_STREQ(line.log, "C:\\logs\\install log.txt");
}

TEST(CommandLine, ReadsQuotesInsideAnArgumentAndKeepsBackslashesBeforeThem) {
  CommandLine line;
  ASSERT_TRUE(ParseCommandLine("\"/DIR=C:\\a b\\\" /S /SKIP=stonecarve /SKIP=Stonecarve", &line)) << line.error;
  EXPECT_STREQ(line.dir, "C:\\a b\\");
  EXPECT_EQ(line.skipCount, 1u);  // the same component twice is one
  ASSERT_TRUE(ParseCommandLine("/S /DIR=\\\\server\\share\\plugins", &line)) << line.error;
  EXPECT_STREQ(line.dir, "\\\\server\\share\\plugins\\");
}

TEST(CommandLine, UninstallAndHelp) {
  CommandLine line;
  ASSERT_TRUE(ParseCommandLine("/UNINSTALL /S /LOG=C:\\u.log", &line));
  EXPECT_TRUE(line.uninstall && line.silent);
  ASSERT_TRUE(ParseCommandLine("/?", &line));
  EXPECT_TRUE(line.help);
  // Usage wins over what else is wrong with the line.
  ASSERT_TRUE(ParseCommandLine("/DIR=C:\\x /?", &line));
  EXPECT_TRUE(line.help);
  // /LOG alone: the window, with a log.
  ASSERT_TRUE(ParseCommandLine("/LOG=C:\\w.log", &line));
  EXPECT_FALSE(line.silent);
  EXPECT_STREQ(line.log, "C:\\w.log");
}

struct Refusal {
  const char* arguments;
  const char* reason;  // found in the error text
  bool silent;         // /S seen, so no box is shown
};

class RefusedLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedLine, SaysWhy) {
  CommandLine line;
  EXPECT_FALSE(ParseCommandLine(GetParam().arguments, &line));
  EXPECT_NE(std::strstr(line.error, GetParam().reason), nullptr) << line.error;
  EXPECT_EQ(line.silent, GetParam().silent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedLine,
    ::testing::Values(Refusal{"/S /BOGUS", "unknown argument: /BOGUS", true},
                      Refusal{"/BOGUS /S", "unknown argument: /BOGUS", true},
                      Refusal{"/SILENT", "unknown argument", false},
                      Refusal{"/S /SKIP=Nothing", "no such component: Nothing", true},
                      Refusal{"/S /SKIP", "a value is missing", true},
                      Refusal{"/S /DIR=", "a value is missing", true},
                      Refusal{"/S /LOG", "a value is missing", true},
                      Refusal{"/S /DIR=relative\\folder", "/DIR needs a full path", true},
                      Refusal{"/S /DIR=C:folder", "/DIR needs a full path", true},
                      Refusal{"/S /DIR=C:\\Windows\\System32\\igrafx\\..", "without . or ..", true},
                      Refusal{"/S /DIR=C:\\a\\.\\b", "without . or ..", true},
                      Refusal{"/S /DIR=C:\\a /DIR=C:\\b", "/DIR given twice", true},
                      Refusal{"/S /LOG=a /LOG=b", "/LOG given twice", true},
                      Refusal{"/DIR=C:\\a", "need /S", false},
                      Refusal{"/SKIP=Stonecarve", "need /S", false},
                      Refusal{"/UNINSTALL /DIR=C:\\a", "takes no /DIR", false},
                      Refusal{"/CLEANUP=C:\\x.exe /S", "/CLEANUP", true},
                      Refusal{"/S /DIR=\"C:\\a b\" extra", "unknown argument: extra", true}));

TEST(CommandLine, ALongArgumentIsRefusedWithoutOverrun) {
  CommandLine line;
  const std::string longDir = "/S /DIR=C:\\" + std::string(600, 'x');
  EXPECT_FALSE(ParseCommandLine(longDir.c_str(), &line));
  EXPECT_NE(std::strstr(line.error, "too long"), nullptr) << line.error;
  // Just fits: 398 characters and the added backslash.
  const std::string fits = "/S /DIR=C:\\" + std::string(395, 'x');
  EXPECT_TRUE(ParseCommandLine(fits.c_str(), &line)) << line.error;
  EXPECT_EQ(std::strlen(line.dir), 399u);
  const std::string oneMore = "/S /DIR=C:\\" + std::string(396, 'x');
  EXPECT_FALSE(ParseCommandLine(oneMore.c_str(), &line));
}

}  // namespace
