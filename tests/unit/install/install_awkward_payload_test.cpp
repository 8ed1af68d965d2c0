// Installing a payload of awkward names (compiled into this program's
// resources; in the portable backend its generated table): unsafe names are
// refused and nothing is written outside the install folder, a short preset
// resource writes no value, an empty resource ends the run, and target paths
// are held to 499 characters. Runs natively and, in the Windows build, under
// Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "install/install_outcome.h"
#include "install/install_path.h"
#include "install/install_payload.h"
#include "install/install_resource.h"
#include "install/resource_decision.h"
#include "install/skip_list.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "platform/registry_view.h"
#include "platform/resources.h"
#include "platform/testing/machine_setup.h"
#include "tests/unit/install/install_test_support.h"

namespace {

using install::InstallOutcome;
using install::InstallProblemKind;
using install::ResourceAction;
using install_test::ListFolder;
using Names = std::vector<std::string>;

// The long name's resource and file name: 119 characters.
const std::string kLongResource = "LONG_" + std::string(110, 'N') + ".TXT";
const std::string kLongFile = "Long " + std::string(1, 'N') + std::string(109, 'n') + ".txt";

class AwkwardPayload : public ::testing::Test {
 protected:
  void SetUp() override {
    install::InitSkipList();
    install_test::ResetRegistry();
  }

  static plat::HMODULE Program() { return plat::GetModuleHandleA(nullptr); }

  static install::ResourceDecision Decide(const std::string& resource) {
    return install::DecideResource(Program(), plat::MakeIntResourceA(install::kPayloadResourceType),
                                   resource.c_str());
  }
};

TEST_F(AwkwardPayload, RefusesUnsafeNamesWritesNothingOutsideTheFolderAndStopsAtAnEmptyResource) {
  const std::string parent = install_test::FreshFolder("awkward");
  const std::string folder = parent + "Plug-ins\\Quillmar\\";
  ASSERT_TRUE(plat::testing::CreateFolder(folder.c_str()));
  install_test::UseInstallFolder(folder);
  const Names rootBefore = ListFolder("C:\\");
  ASSERT_TRUE(install::AddSkipName("Stonecarve"));

  const InstallOutcome outcome = install::InstallPayload(Program());

  EXPECT_TRUE(outcome.HasFailure());
  EXPECT_TRUE(outcome.stoppedEarly);
  EXPECT_EQ("~ZERO", outcome.stopResource);
  EXPECT_EQ("empty resource", outcome.stopReason);
  EXPECT_EQ((Names{"Abc_", kLongFile, "Lower.txt", "My%File", "Quillmar++.8bf", "Singlecolon.txt", "V1.0 Readme.txt",
                   "X Y"}),
            outcome.filesWritten);

  const std::map<std::string, std::string> refused = {
      {"..", "name is . or .."},
      {"..\\..\\ESCAPE.TXT", "name contains a folder separator"},
      {"A::B", "name contains a colon"},
      {"C:\\EVIL.TXT", "name contains a folder separator"},
      {"\\\\SERVER\\SHARE\\X.TXT", "name contains a folder separator"},
      {"ASK?", "name contains a character Windows forbids"},
      {"COM1.8BF", "device name"},
      {"CON", "device name"},
      {"CONOUT$", "device name"},
      {"FILTER~1.8BF", "name could be a short-name alias of another file"},
      {"LPT9", "device name"},
      {"LT<GT>", "name contains a character Windows forbids"},
      {"NUL.TXT", "device name"},
      {"PIPE|X", "name contains a character Windows forbids"},
      {"PRESETS__PATTERNS:BIN", "preset too short: 1000 of 1536 bytes"},
      {"QUOTE\"D", "name contains a character Windows forbids"},
      {"SPACE ", "name ends in a space"},
      {"STAR*", "name contains a character Windows forbids"},
      {"SUB/FILE.TXT", "name contains a folder separator"},
      {"TRAILING.", "name ends in a dot"},
  };
  std::map<std::string, std::string> found;
  for (const auto& problem : outcome.problems) {
    EXPECT_EQ(InstallProblemKind::Refused, problem.kind) << outcome.Describe();
    found[problem.resource] = problem.reason;
  }
  EXPECT_EQ(refused, found);

  // Only the written files, in the folder alone.
  Names written = outcome.filesWritten;
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, ListFolder(folder));
  EXPECT_EQ(Names{"Plug-ins"}, ListFolder(parent));
  EXPECT_EQ(Names{"Quillmar"}, ListFolder(parent + "Plug-ins\\"));
  EXPECT_EQ(rootBefore, ListFolder("C:\\"));
}

TEST_F(AwkwardPayload, AShortPresetResourceWritesNoneOfItsValues) {
  install_test::UseInstallFolder(install_test::FreshFolder("presets"));
  const InstallOutcome outcome = install::InstallPayload(Program());
  // The resource with two markers is taken by the first row of the table:
  // portraits, though the bouquets' marker comes first in its name.
  ASSERT_EQ(36u, outcome.valuesWritten.size());
  EXPECT_EQ("HKEY_CURRENT_USER\\Software\\Quillmar\\Penumbrix\\Portrait01", outcome.valuesWritten.front());
  // The last write goes to the local machine's other registry view.
  const plat::RegistryView otherView = plat::ProgramRegistryViews().views[1];
  EXPECT_EQ(std::string("HKEY_LOCAL_MACHINE\\Software\\Quillmar\\Penumbrix\\Portrait12 (") + plat::ViewName(otherView) + ")",
            outcome.valuesWritten.back());
  // The patterns' resource holds 1000 of its 1536 bytes: nothing of it.
  for (plat::HKEY root : {plat::HKEY_CURRENT_USER, plat::HKEY_LOCAL_MACHINE}) {
    plat::HKEY key = nullptr;
    EXPECT_EQ(plat::ERROR_FILE_NOT_FOUND,
              plat::RegOpenKeyExA(root, "Software\\Quillmar\\Ornalux", 0, plat::KEY_READ, &key));
  }
}

TEST_F(AwkwardPayload, TargetPathsAreHeldTo499Characters) {
  // "C:\" + folder name + "\" + the 119-character name.
  const auto folderOf = [](std::size_t nameLength) { return "C:\\" + std::string(nameLength, 'd') + "\\"; };
  ASSERT_EQ(119u, kLongFile.size());

  install_test::UseInstallFolder(folderOf(376));
  install::ResourceDecision decision = Decide(kLongResource);
  ASSERT_EQ(ResourceAction::File, decision.action) << decision.reason;
  EXPECT_EQ(499u, std::string(decision.targetPath).size());
  EXPECT_EQ(folderOf(376) + kLongFile, decision.targetPath);

  install_test::UseInstallFolder(folderOf(377));
  decision = Decide(kLongResource);
  EXPECT_EQ(ResourceAction::Refuse, decision.action);
  EXPECT_EQ("path longer than 499 characters", decision.reason);
  // Presets have no path.
  EXPECT_EQ(ResourceAction::Presets, Decide("PRESETS__BOUQUETS:BIN_PRESETS__SKETCHES:BIN").action);
}

TEST_F(AwkwardPayload, FilesNeedAnInstallFolderEndingWithABackslash) {
  for (const char* folder : {"", "C:\\Plug-ins"}) {
    install_test::UseInstallFolder(folder);
    const install::ResourceDecision decision = Decide("QUILLMAR++.8BF");
    EXPECT_EQ(ResourceAction::Refuse, decision.action) << folder;
    EXPECT_EQ("no install folder", decision.reason) << folder;
  }
}

TEST_F(AwkwardPayload, AResourceThatCannotBeFoundOrIsEmptyEndsTheRun) {
  install_test::UseInstallFolder(install_test::FreshFolder("stop"));
  const struct {
    const char* resource;
    const char* reason;
  } cases[] = {{"NOT-IN-THE-PAYLOAD", "resource not found"}, {"~ZERO", "empty resource"}};
  for (const auto& c : cases) {
    InstallOutcome outcome;
    std::string name = c.resource;
    EXPECT_FALSE(install::InstallResource(Program(), plat::MakeIntResourceA(install::kPayloadResourceType),
                                          name.data(), reinterpret_cast<plat::LONG_PTR>(&outcome)));
    EXPECT_TRUE(outcome.stoppedEarly);
    EXPECT_EQ(c.resource, outcome.stopResource);
    EXPECT_EQ(c.reason, outcome.stopReason);
    EXPECT_TRUE(outcome.HasFailure());
  }
}

TEST_F(AwkwardPayload, ResourcesAreFoundWithoutRegardToCase) {
  install_test::UseInstallFolder("C:\\Plug-ins\\");
  const install::ResourceDecision decision = Decide("quillmar++.8bf");
  EXPECT_EQ(ResourceAction::File, decision.action);
  // The name is normalised from the text given.
  EXPECT_EQ("Quillmar++.8bf", decision.normalisedName);
}

}  // namespace
