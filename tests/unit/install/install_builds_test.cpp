// The plug-in builds of the architecture folders against the portable
// backend's resource table: which build each host gets, what is left out,
// when the host gets no plug-in at all, and builds that are no program of
// their folder's machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/install_outcome.h"
#include "install/install_payload.h"
#include "install/skip_list.h"
#include "platform/module.h"
#include "platform/portable/resource_table.h"
#include "tests/unit/install/install_test_support.h"

namespace {

using discovery::MachineSet;
using discovery::kMachineArm64;
using discovery::kMachineX64;
using discovery::kMachineX86;
using plat::portable::ResourceEntry;
using Names = std::vector<std::string>;

constexpr plat::WORD kTop = 3000, kX86 = 3001, kX64 = 3002;

// The first bytes of an image of that machine: "MZ", the PE header at 0x40.
std::vector<plat::BYTE> Image(std::uint16_t machine, char mark) {
  std::vector<plat::BYTE> bytes(0x80, 0);
  bytes[0] = 'M';
  bytes[1] = 'Z';
  bytes[0x3C] = 0x40;
  bytes[0x40] = 'P';
  bytes[0x41] = 'E';
  bytes[0x44] = static_cast<plat::BYTE>(machine & 0xFF);
  bytes[0x45] = static_cast<plat::BYTE>(machine >> 8);
  bytes[0x7F] = static_cast<plat::BYTE>(mark);  // tells the builds apart once written
  return bytes;
}

const std::vector<plat::BYTE> kFilter32 = Image(0x14C, '3');
const std::vector<plat::BYTE> kFilter64 = Image(0x8664, '6');
const std::vector<plat::BYTE> kOnly32 = Image(0x14C, 'o');
const std::vector<plat::BYTE> kStone64 = Image(0x8664, 's');
const plat::BYTE kText[] = {'r', 'e', 'a', 'd'};

ResourceEntry Entry(plat::WORD type, const char* name, const std::vector<plat::BYTE>& bytes) {
  return ResourceEntry{type, name, bytes.data(), static_cast<plat::DWORD>(bytes.size())};
}

// Top-level README.TXT; FILTER.8BF for x86 and x64; ONLY32.8BF for x86 alone.
const std::vector<ResourceEntry> kPayload = {
    {kTop, "README.TXT", kText, sizeof kText}, Entry(kX86, "FILTER.8BF", kFilter32),
    Entry(kX64, "FILTER.8BF", kFilter64),       Entry(kX86, "ONLY32.8BF", kOnly32)};

struct BuildCase {
  const char* title;
  MachineSet host;
  // Each file written, with the mark of the build it holds ('-' for the text).
  std::vector<std::pair<std::string, char>> written;
  Names leftOut;
  bool noPlugin;
};

class PluginBuilds : public ::testing::TestWithParam<BuildCase> {
 protected:
  void SetUp() override { install::InitSkipList(); }
  void TearDown() override { plat::portable::SetResourceTable(nullptr, 0); }

  install::InstallOutcome Install(const std::vector<ResourceEntry>& table, MachineSet host) {
    plat::portable::SetResourceTable(table.data(), table.size());
    folder_ = install_test::FreshFolder("builds");
    install_test::UseInstallFolder(folder_);
    return install::InstallPayload(plat::GetModuleHandleA(nullptr), host);
  }

  std::string folder_;
};

TEST_P(PluginBuilds, EachHostGetsTheTopLevelFilesAndOfEachPlugInTheBuildItLoads) {
  const BuildCase& c = GetParam();
  const install::InstallOutcome outcome = Install(kPayload, c.host);
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  Names expectedNames;
  for (const auto& [name, mark] : c.written) {
    expectedNames.push_back(name);
    std::string bytes;
    ASSERT_TRUE(install_test::ReadFileBytes(folder_ + name, &bytes)) << name;
    if (mark != '-') {
      EXPECT_EQ(mark, bytes.back()) << name << " is not the build expected";
    }
  }
  EXPECT_EQ(expectedNames, outcome.filesWritten);
  Names sorted = expectedNames;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, install_test::ListFolder(folder_));
  EXPECT_EQ(c.leftOut, outcome.buildsLeftOut);
  EXPECT_EQ(c.noPlugin, outcome.NoLoadablePlugin());
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, PluginBuilds,
    ::testing::Values(
        BuildCase{"x64", kMachineX64, {{"Readme.txt", '-'}, {"Filter.8bf", '6'}}, {"x86\\FILTER.8BF", "x86\\ONLY32.8BF"},
                  false},
        BuildCase{"x86", kMachineX86, {{"Readme.txt", '-'}, {"Filter.8bf", '3'}, {"Only32.8bf", 'o'}},
                  {"x64\\FILTER.8BF"}, false},
        // A host that loads both (a 64-bit editor with a 32-bit filter
        // bridge) gets the 64-bit build, and the 32-bit one where there is
        // no other.
        BuildCase{"x86 and x64", kMachineX86 | kMachineX64,
                  {{"Readme.txt", '-'}, {"Filter.8bf", '6'}, {"Only32.8bf", 'o'}}, {"x86\\FILTER.8BF"}, false},
        BuildCase{"arm64", kMachineArm64, {{"Readme.txt", '-'}},
                  {"x64\\FILTER.8BF", "x86\\FILTER.8BF", "x86\\ONLY32.8BF"}, true},
        BuildCase{"none", discovery::kMachinesUnknown, {{"Readme.txt", '-'}},
                  {"x64\\FILTER.8BF", "x86\\FILTER.8BF", "x86\\ONLY32.8BF"}, true}),
    [](const ::testing::TestParamInfo<BuildCase>& info) {
      std::string name = info.param.title;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(PluginBuilds, NoLoadablePlugInIsSaidInOneSentence) {
  const install::InstallOutcome outcome = Install(kPayload, kMachineArm64);
  EXPECT_EQ("No plug-in was installed: this editor loads arm64 plug-ins, and this installer has x86 and x64 ones only.",
            outcome.NoLoadablePluginSentence());
  EXPECT_EQ("No plug-in was installed: neither the editor's nor the system's kind of plug-ins is known, and this "
            "installer has x86 and x64 ones only.",
            Install(kPayload, discovery::kMachinesUnknown).NoLoadablePluginSentence());
}

TEST_F(PluginBuilds, APayloadWithoutBuildsIsAsItAlwaysWas) {
  const std::vector<ResourceEntry> table = {{kTop, "README.TXT", kText, sizeof kText}};
  const install::InstallOutcome outcome = Install(table, kMachineArm64);
  EXPECT_EQ(Names{"Readme.txt"}, outcome.filesWritten);
  EXPECT_FALSE(outcome.NoLoadablePlugin());
  EXPECT_TRUE(outcome.buildsLeftOut.empty());
}

TEST_F(PluginBuilds, ABuildOfAnotherMachineOrNoProgramIsRefused) {
  const std::vector<ResourceEntry> table = {Entry(kX64, "FILTER.8BF", kFilter32),
                                            {kX64, "README.TXT", kText, sizeof kText}};
  const install::InstallOutcome outcome = Install(table, kMachineX64);
  EXPECT_TRUE(outcome.filesWritten.empty());
  ASSERT_EQ(2u, outcome.problems.size()) << outcome.Describe();
  EXPECT_EQ("x64\\FILTER.8BF", outcome.problems[0].resource);
  EXPECT_EQ("built for x86, in the x64 folder", outcome.problems[0].reason);
  EXPECT_EQ("x64\\README.TXT", outcome.problems[1].resource);
  EXPECT_EQ("not a program file, in the x64 folder", outcome.problems[1].reason);
  EXPECT_TRUE(outcome.HasFailure());
  EXPECT_FALSE(outcome.NoLoadablePlugin()) << "the host loads x64: its builds were chosen, and refused";
}

TEST_F(PluginBuilds, ADeselectedComponentsBuildIsSkippedAndAStopEndsEveryBuild) {
  ASSERT_TRUE(install::AddSkipName("Stone"));
  const std::vector<ResourceEntry> skipped = {Entry(kX64, "FILTER.8BF", kFilter64), Entry(kX64, "STONE.8BF", kStone64)};
  install::InstallOutcome outcome = Install(skipped, kMachineX64);
  EXPECT_EQ(Names{"Filter.8bf"}, outcome.filesWritten);
  ASSERT_EQ(1u, outcome.skipped.size());
  EXPECT_EQ("x64\\STONE.8BF", outcome.skipped[0].resource);

  // An empty top-level resource ends the installation before any build.
  const std::vector<ResourceEntry> stopping = {{kTop, "EMPTY.TXT", kText, 0}, Entry(kX64, "FILTER.8BF", kFilter64)};
  outcome = Install(stopping, kMachineX64);
  EXPECT_TRUE(outcome.stoppedEarly);
  EXPECT_TRUE(outcome.filesWritten.empty());
  EXPECT_FALSE(outcome.NoLoadablePlugin()) << "the build was chosen; the stop is the failure";
}

}  // namespace
