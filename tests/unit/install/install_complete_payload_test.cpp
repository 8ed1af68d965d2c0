// Installing a complete test payload (compiled into this program's
// resources; in the portable backend its generated table): files byte for
// byte, preset values read back as the registry editor exports them, the
// call trace of a preset resource, and failures that leave the folder as it
// was. Runs natively and, in the Windows build, under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "install/install_outcome.h"
#include "install/install_payload.h"
#include "install/install_resource.h"
#include "install/resource_decision.h"
#include "install/set_aside.h"
#include "install/skip_list.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "platform/registry_view.h"
#include "platform/resources.h"
#include "platform/testing/machine_setup.h"
#include "platform/testing/held_file.h"
#include "platform/testing/pending_deletions.h"
#include "platform/testing/registry_export.h"
#include "platform/trace.h"
#include "tests/unit/install/install_test_support.h"

#ifndef _WIN32
#include "platform/portable/machine.h"
#endif

#ifndef INSTALL_HOLD_OPEN
#define INSTALL_HOLD_OPEN ""  // the portable backend holds files itself
#endif
#ifndef INSTALL_PLUGIN_HOST
#define INSTALL_PLUGIN_HOST ""  // the portable backend maps the file itself
#endif
#ifndef INSTALL_DEMO_PLUGIN
#define INSTALL_DEMO_PLUGIN ""  // any bytes stand for a DLL in the portable backend
#endif

namespace {

using install::InstallOutcome;
using install::InstallProblem;
using install::InstallProblemKind;
using install_test::ListFolder;
using install_test::ReadFileBytes;
using install_test::ReadSourceFile;
using Names = std::vector<std::string>;

std::string PayloadFile(const std::string& name) {
  return ReadSourceFile("tests/unit/install/payloads/complete/" + name);
}

std::vector<InstallProblem> ProblemsOf(const InstallOutcome& outcome, InstallProblemKind kind) {
  std::vector<InstallProblem> found;
  for (const InstallProblem& problem : outcome.problems) {
    if (problem.kind == kind) found.push_back(problem);
  }
  return found;
}

class CompletePayload : public ::testing::Test {
 protected:
  void SetUp() override {
    install::InitSkipList();
    install_test::ResetRegistry();
    folder_ = install_test::FreshFolder("complete");
    install_test::UseInstallFolder(folder_);
  }

  static InstallOutcome Install() { return install::InstallPayload(plat::GetModuleHandleA(nullptr)); }

  void ExpectFile(const std::string& fileName, const std::string& bytes) {
    std::string found;
    ASSERT_TRUE(ReadFileBytes(folder_ + fileName, &found)) << fileName;
    EXPECT_EQ(bytes, found) << fileName;
  }

  std::string folder_;
};

TEST_F(CompletePayload, WritesEveryFileByteForByteAndLeavesOutADeselectedComponent) {
  ASSERT_TRUE(install::AddSkipName("Stonecarve"));
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  EXPECT_TRUE(outcome.problems.empty()) << outcome.Describe();
  // In enumeration order; XSTONECARVE.8BF is written: the test is case-sensitive.
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Xstonecarve.8bf"}), outcome.filesWritten);
  ASSERT_EQ(1u, outcome.skipped.size());
  EXPECT_EQ("STONECARVE.8BF", outcome.skipped[0].resource);
  EXPECT_EQ("Stonecarve", outcome.skipped[0].skipName);
  // Exactly these files: nothing skipped, no temporary file.
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Xstonecarve.8bf"}), ListFolder(folder_));
  ExpectFile("My Filter.8bf", PayloadFile("MY_FILTER.8BF"));
  ExpectFile("Quillmar++.8bf", PayloadFile("QUILLMAR++.8BF"));
  ExpectFile("Xstonecarve.8bf", PayloadFile("XSTONECARVE.8BF"));
}

TEST_F(CompletePayload, WritesASelectedComponent) {
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  EXPECT_TRUE(outcome.skipped.empty());
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf"}), ListFolder(folder_));
  ExpectFile("Stonecarve.8bf", PayloadFile("STONECARVE.8BF"));
}

// The text as the registry editor's UTF-16 export holds it (ASCII only).
std::string Utf16(const std::string& ascii) {
  std::string wide;
  for (char ch : ascii) wide += {ch, '\0'};
  return wide;
}

// The preset values under both roots, and under the local machine in both
// registry views, exported by the registry editor (under Wine) or by the
// portable backend, match the committed exports.
TEST_F(CompletePayload, PresetValuesReadBackAsTheRegistryEditorExportsThem) {
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  EXPECT_EQ(3u * (12 + 16 + 12), outcome.valuesWritten.size());
  const std::string machineKey = "HKEY_LOCAL_MACHINE\\Software\\Quillmar";
  const std::string view32Key = "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Quillmar";
  for (const std::string& key : {std::string("HKEY_CURRENT_USER\\Software\\Quillmar"), machineKey, view32Key}) {
    std::string exported;
    std::string error;
    ASSERT_TRUE(plat::testing::ExportRegKey(key.c_str(), &exported, &error)) << error;
    const bool user = key.starts_with("HKEY_CURRENT_USER");
    std::string expected = ReadSourceFile(std::string("tests/unit/install/expected/complete_") +
                                          (user ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE") + ".reg");
    // The 32-bit view's keys are the same below WOW6432Node.
    if (key == view32Key) {
      const std::string from = Utf16(machineKey);
      const std::string to = Utf16(view32Key);
      for (std::size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at + to.size())) {
        expected.replace(at, from.size(), to);
      }
    }
    EXPECT_EQ(expected, exported) << key;
  }
}

TEST_F(CompletePayload, SketchPresetsAreTwentyFourWritesInOrderAndNoFile) {
  InstallOutcome outcome;
  char name[] = "PRESETS__SKETCHES:BIN";
  const plat::HMODULE program = plat::GetModuleHandleA(nullptr);
  plat::trace::Start();
  const plat::BOOL more = install::InstallResource(program,
                                                   plat::MakeIntResourceA(install::kPayloadResourceType), name,
                                                   reinterpret_cast<plat::LONG_PTR>(&outcome));
  const std::vector<std::string> trace = plat::trace::Stop();
  EXPECT_TRUE(more);

  std::vector<std::string> expected = {"FindResourceA(\"PRESETS__SKETCHES:BIN\", \"#3000\")", "SizeofResource()",
                                       "LoadResource()"};
  // Each value under the current user once, then under the local machine in
  // the program's own registry view and in the other; keys opened with
  // KEY_SET_VALUE (0x2) and the view's flag.
  std::vector<std::string> keyOpenings = {
      "RegCreateKeyExA(HKEY_CURRENT_USER, \"Software\\Quillmar\\Penumbrix\", \"\", 0, 0x2)"};
  for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
    keyOpenings.push_back(std::string("RegCreateKeyExA(HKEY_LOCAL_MACHINE, \"Software\\Quillmar\\Penumbrix\", \"\", 0, ") +
                          (view == plat::RegistryView::View32 ? "0x202)" : "0x102)"));
  }
  ASSERT_EQ(3u, keyOpenings.size()) << "the test machine is a 64-bit Windows";
  for (int number = 1; number <= 12; ++number) {
    const std::string value = (number < 10 ? "Portrait0" : "Portrait") + std::to_string(number);
    for (const std::string& opening : keyOpenings) {
      expected.push_back(opening);
      expected.push_back("RegSetValueExA(key, \"" + value + "\", 3, 64)");
      expected.push_back("RegCloseKey(key)");
    }
  }
  EXPECT_EQ(expected, trace);
  EXPECT_TRUE(outcome.filesWritten.empty());
  EXPECT_TRUE(ListFolder(folder_).empty());
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
}

TEST_F(CompletePayload, ReplacesAnExistingFileOfTheSameNameInAnyCase) {
  install_test::WriteFileBytes(folder_ + "QUILLMAR++.8BF", "old plug-in");
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  // One file of that name, whichever spelling the folder keeps.
  const Names names = ListFolder(folder_);
  ASSERT_EQ(4u, names.size());
  ExpectFile("Quillmar++.8bf", PayloadFile("QUILLMAR++.8BF"));
}

TEST_F(CompletePayload, LeavesAStaleTemporaryFileAlone) {
  install_test::WriteFileBytes(folder_ + "~inst0000.tmp", "someone else's");
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf", "~inst0000.tmp"}),
            ListFolder(folder_));
  ExpectFile("~inst0000.tmp", "someone else's");
}

// The temporary file made for it is deleted through its handle, never by
// its name (which someone who can write the folder could change).
TEST_F(CompletePayload, AFolderInTheTargetsPlaceIsAFailureAndStaysAsItWas) {
  ASSERT_TRUE(plat::testing::CreateFolder((folder_ + "Quillmar++.8bf").c_str()));
  plat::trace::Start();
  const InstallOutcome outcome = Install();
  const std::vector<std::string> trace = plat::trace::Stop();
  EXPECT_TRUE(outcome.HasFailure());
  const auto failed = ProblemsOf(outcome, InstallProblemKind::FileFailed);
  ASSERT_EQ(1u, failed.size()) << outcome.Describe();
  EXPECT_EQ("QUILLMAR++.8BF", failed[0].resource);
  EXPECT_EQ("Quillmar++.8bf", failed[0].subject);
  EXPECT_EQ("cannot replace the file", failed[0].reason);
  EXPECT_EQ(plat::ERROR_ACCESS_DENIED, failed[0].error);
  EXPECT_FALSE(failed[0].heldByAnotherProgram) << "a folder is no file in use";
  // The others are written; the folder is still an empty folder; no temporary file.
  EXPECT_EQ((Names{"My Filter.8bf", "Stonecarve.8bf", "Xstonecarve.8bf"}), outcome.filesWritten);
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf"}), ListFolder(folder_));
  EXPECT_TRUE(ListFolder(folder_ + "Quillmar++.8bf\\").empty());
  std::string bytes;
  EXPECT_FALSE(ReadFileBytes(folder_ + "Quillmar++.8bf", &bytes));
  const std::string rename = "SetFileInformationByHandle(\"FileRenameInfo\", \"" + folder_ + "Quillmar++.8bf\", 1)";
  const auto renamed = std::find(trace.begin(), trace.end(), rename);
  ASSERT_NE(trace.end(), renamed) << ::testing::PrintToString(trace);
  EXPECT_NE(trace.end(), std::find(renamed, trace.end(), "SetFileInformationByHandle(\"FileDispositionInfo\")"));
  for (const std::string& line : trace) {
    EXPECT_FALSE(line.starts_with("DeleteFileA(") || line.starts_with("MoveFileExA(")) << line;
  }
}

TEST_F(CompletePayload, ATargetHeldOpenByAnotherProgramKeepsItsOldBytes) {
  const std::string target = folder_ + "Quillmar++.8bf";
  install_test::WriteFileBytes(target, "old plug-in");
  plat::testing::HeldFile held;
  std::string error;
  ASSERT_TRUE(held.Hold(target.c_str(), INSTALL_HOLD_OPEN, &error)) << error;
  const InstallOutcome outcome = Install();
  held.Release();

  EXPECT_TRUE(outcome.HasFailure());
  const auto failed = ProblemsOf(outcome, InstallProblemKind::FileFailed);
  ASSERT_EQ(1u, failed.size()) << outcome.Describe();
  EXPECT_EQ("Quillmar++.8bf", failed[0].subject);
  EXPECT_EQ("cannot replace the file", failed[0].reason);
  EXPECT_NE(0, failed[0].error);
  EXPECT_TRUE(failed[0].heldByAnotherProgram);
  EXPECT_TRUE(ProblemsOf(outcome, InstallProblemKind::TemporaryFileLeft).empty());
  ExpectFile("Quillmar++.8bf", "old plug-in");
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf"}), ListFolder(folder_));
}

// An editor has the old plug-in loaded: it can't be overwritten, so it is
// renamed aside (to a name no editor loads, never over another file) and
// deleted at restart, and the new file takes its name. A later run removes
// the set-aside files once nothing holds them.
TEST_F(CompletePayload, ALoadedPlugInIsSetAsideForRemovalAtRestartAndReplaced) {
  const std::string target = folder_ + "Quillmar++.8bf";
  std::string oldBytes = "old plug-in";
  if (!plat::testing::IsPortableBackend()) {
    ASSERT_TRUE(install_test::ReadHostFile(INSTALL_DEMO_PLUGIN, &oldBytes)) << INSTALL_DEMO_PLUGIN;
  }
  install_test::WriteFileBytes(target, oldBytes);
  // An earlier run's set-aside file (or anyone's) is passed over.
  install_test::WriteFileBytes(folder_ + "~inst0000.old", "earlier");
  plat::testing::HeldFile editor;
  std::string error;
  ASSERT_TRUE(editor.HoldLoaded(target.c_str(), INSTALL_PLUGIN_HOST, &error)) << error;
  const InstallOutcome outcome = Install();

  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  EXPECT_EQ((Names{"Quillmar++.8bf"}), outcome.replacedInUse);
  EXPECT_EQ("Quillmar++.8bf: replaced; the old file is removed at restart\n", outcome.Describe());
  ExpectFile("Quillmar++.8bf", PayloadFile("QUILLMAR++.8BF"));
  ExpectFile("~inst0001.old", oldBytes);
  ExpectFile("~inst0000.old", "earlier");
  // Nothing but the payload's own names ends in .8bf.
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf", "~inst0000.old",
                   "~inst0001.old"}),
            ListFolder(folder_));
  const std::vector<std::string> pending = plat::testing::PendingDeletions();
  EXPECT_NE(pending.end(), std::find(pending.begin(), pending.end(), folder_ + "~inst0001.old"))
      << ::testing::PrintToString(pending);

  // While the editor runs, its old plug-in stays; then it goes.
  std::vector<std::string> removed;
  install::RemoveSetAsideLeftovers(folder_.c_str(), &removed);
  EXPECT_EQ((Names{folder_ + "~inst0000.old"}), removed);
  editor.Release();
  removed.clear();
  install::RemoveSetAsideLeftovers(folder_.c_str(), &removed);
  EXPECT_EQ((Names{folder_ + "~inst0001.old"}), removed);
  EXPECT_EQ((Names{"My Filter.8bf", "Quillmar++.8bf", "Stonecarve.8bf", "Xstonecarve.8bf"}), ListFolder(folder_));
}

// Registry rights aren't enforced under Wine for the prefix's owner, so the
// roots are made unwritable in the portable backend only.
TEST_F(CompletePayload, ValuesMissingUnderTheLocalMachineAloneAreNoFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "registry rights can't be withheld under Wine";
#else
  plat::portable::MarkUnreadable(plat::HKEY_LOCAL_MACHINE, "Software");
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  const auto machine = ProblemsOf(outcome, InstallProblemKind::MachineValueFailed);
  ASSERT_EQ(80u, machine.size());
  EXPECT_EQ("HKEY_LOCAL_MACHINE\\Software\\Quillmar\\Ornalux\\Bouquet01 (64-bit view)", machine[0].subject);
  EXPECT_EQ("HKEY_LOCAL_MACHINE\\Software\\Quillmar\\Ornalux\\Bouquet01 (32-bit view)", machine[1].subject);
  EXPECT_EQ(plat::ERROR_ACCESS_DENIED, machine[0].error);
  EXPECT_EQ(40u, outcome.valuesWritten.size());
#endif
}

// A value that only the other view refuses is recorded like any machine
// value, with its view; the own view still holds it.
TEST_F(CompletePayload, ValuesMissingInTheOtherViewAloneAreRecordedWithTheirView) {
#ifdef _WIN32
  GTEST_SKIP() << "registry rights can't be withheld under Wine";
#else
  plat::portable::MarkUnreadable(plat::HKEY_LOCAL_MACHINE, "Software\\WOW6432Node");
  const InstallOutcome outcome = Install();
  EXPECT_FALSE(outcome.HasFailure()) << outcome.Describe();
  const auto machine = ProblemsOf(outcome, InstallProblemKind::MachineValueFailed);
  ASSERT_EQ(40u, machine.size());
  for (const InstallProblem& problem : machine) EXPECT_TRUE(problem.subject.ends_with(" (32-bit view)")) << problem.subject;
  EXPECT_EQ(80u, outcome.valuesWritten.size());
  ASSERT_EQ(120u, outcome.presetWrites.size());
  EXPECT_EQ(plat::RegistryView::View32, outcome.presetWrites[2].view);
  EXPECT_EQ(plat::ERROR_ACCESS_DENIED, outcome.presetWrites[2].status);
  EXPECT_EQ("Software\\Quillmar\\Ornalux\\Bouquet01", outcome.presetWrites[2].value);
#endif
}

TEST_F(CompletePayload, ValuesMissingUnderTheCurrentUserAreAFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "registry rights can't be withheld under Wine";
#else
  plat::portable::MarkUnreadable(plat::HKEY_CURRENT_USER, "Software");
  const InstallOutcome outcome = Install();
  EXPECT_TRUE(outcome.HasFailure());
  EXPECT_EQ(40u, ProblemsOf(outcome, InstallProblemKind::ValueFailed).size());
  // The other root (in both views) and the files are still written.
  EXPECT_EQ(80u, outcome.valuesWritten.size());
  EXPECT_EQ(4u, outcome.filesWritten.size());
#endif
}

}  // namespace
