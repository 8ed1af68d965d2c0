// The installation against the portable backend's own test hooks: every
// file operation made to fail in turn, and resource tables with resources
// that are missing, empty, unloadable or numbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "install/install_outcome.h"
#include "install/install_payload.h"
#include "install/safe_file_write.h"
#include "install/skip_list.h"
#include "platform/file_writing.h"
#include "platform/module.h"
#include "platform/portable/file_faults.h"
#include "platform/portable/machine.h"
#include "platform/portable/resource_table.h"
#include "platform/resources.h"
#include "platform/testing/held_file.h"
#include "platform/testing/machine_setup.h"
#include "platform/trace.h"
#include "tests/unit/install/install_test_support.h"

namespace {

using install::InstallOutcome;
using install::InstallProblem;
using install::InstallProblemKind;
using install_test::ListFolder;
using install_test::ReadFileBytes;
using plat::portable::ResourceEntry;
using Names = std::vector<std::string>;

const std::string kNewBytes = std::string("new plug-in\0\x1A\xFF bytes", 20);
const plat::BYTE* Bytes(const std::string& text) { return reinterpret_cast<const plat::BYTE*>(text.data()); }

InstallOutcome InstallIntoFreshFolder(std::string* folder) {
  *folder = install_test::FreshFolder("portable");
  install_test::UseInstallFolder(*folder);
  return install::InstallPayload(plat::GetModuleHandleA(nullptr));
}

// What the outcome says when the first failing operation is this one. A
// close fails first only once the file has its name and its bytes were
// flushed: that changes nothing.
const std::map<std::string, std::string> kReasonOfFailure = {
    {"CreateFileA", "cannot create a temporary file"},
    {"WriteFile", "write failed"},
    {"FlushFileBuffers", "flush failed"},
    {"RenameFileByHandle", "cannot replace the file"},
};

// A payload of one file, QUILLMAR++.8BF, holding kNewBytes.
class OneFilePayload : public ::testing::Test {
 protected:
  void SetUp() override {
    install::InitSkipList();
    table_[0] = ResourceEntry{3000, "QUILLMAR++.8BF", Bytes(kNewBytes), static_cast<plat::DWORD>(kNewBytes.size())};
    plat::portable::SetResourceTable(table_, 1);
  }
  void TearDown() override {
    plat::portable::InjectFileFailures({}, 0);
    plat::portable::SetResourceTable(nullptr, 0);
  }

  ResourceEntry table_[1];
};

class FileFaults : public OneFilePayload, public ::testing::WithParamInterface<bool> {
 protected:

  bool TargetExisted() const { return GetParam(); }

  // One installation with these operations failing: the target holds its
  // old bytes or the new ones, the outcome names the failure, and no
  // temporary file stays unless removing it was made to fail. Returns the
  // number of file operations the run made.
  unsigned RunWithFailures(const std::vector<unsigned>& failAt) {
    const std::string folder = install_test::FreshFolder("faults");
    install_test::UseInstallFolder(folder);
    if (TargetExisted()) install_test::WriteFileBytes(folder + "Quillmar++.8bf", "old bytes");
    plat::portable::InjectFileFailures(failAt, plat::ERROR_DISK_FULL);
    const InstallOutcome outcome = install::InstallPayload(plat::GetModuleHandleA(nullptr));
    const unsigned count = plat::portable::FileOperationCount();
    const Names failed = plat::portable::InjectedFailures();
    plat::portable::InjectFileFailures({}, 0);

    SCOPED_TRACE(::testing::Message() << "failing operations " << ::testing::PrintToString(failAt) << " = "
                                      << ::testing::PrintToString(failed) << "\n"
                                      << outcome.Describe());
    std::string bytes;
    const bool exists = ReadFileBytes(folder + "Quillmar++.8bf", &bytes);
    Names expectedFolder;
    if (failed.empty() || failed[0] == "CloseHandle") {
      EXPECT_FALSE(outcome.HasFailure());
      EXPECT_TRUE(exists);
      EXPECT_EQ(kNewBytes, bytes);
      expectedFolder.push_back("Quillmar++.8bf");
    } else {
      EXPECT_TRUE(outcome.HasFailure());
      EXPECT_EQ(TargetExisted(), exists);
      if (TargetExisted()) {
        EXPECT_EQ("old bytes", bytes);
        expectedFolder.push_back("Quillmar++.8bf");
      }
      if (outcome.problems.empty()) {
        ADD_FAILURE() << "no problem named";
        return count;
      }
      const InstallProblem& problem = outcome.problems[0];
      EXPECT_EQ(InstallProblemKind::FileFailed, problem.kind);
      EXPECT_EQ("Quillmar++.8bf", problem.subject);
      EXPECT_EQ(kReasonOfFailure.at(failed[0]), problem.reason);
      EXPECT_EQ(plat::ERROR_DISK_FULL, problem.error);
      const bool removalFailed = std::find(failed.begin(), failed.end(), "DeleteFileByHandle") != failed.end();
      if (removalFailed) {
        EXPECT_EQ(2u, outcome.problems.size());
        EXPECT_EQ(InstallProblemKind::TemporaryFileLeft, outcome.problems.back().kind);
        EXPECT_EQ(folder + "~inst0000.tmp", outcome.problems.back().subject);
        expectedFolder.push_back("~inst0000.tmp");
      } else {
        EXPECT_EQ(1u, outcome.problems.size());
      }
    }
    EXPECT_EQ(expectedFolder, ListFolder(folder));
    return count;
  }
};

TEST_P(FileFaults, EveryFileOperationFailingInTurnLeavesTheOldFileOrTheNew) {
  const unsigned operations = RunWithFailures({});
  ASSERT_EQ(5u, operations) << "create, write, flush, rename, close";
  for (unsigned first = 1; first <= operations; ++first) {
    // Then each operation of that failure's clean-up failing too, the
    // removal of the temporary file among them.
    const unsigned afterFailure = RunWithFailures({first});
    for (unsigned second = first + 1; second <= afterFailure; ++second) RunWithFailures({first, second});
  }
}

INSTANTIATE_TEST_SUITE_P(Target, FileFaults, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "Present" : "Missing");
});

// The old file is loaded by an editor: the replace sets it aside. Whichever
// operation of that fails (and then whichever of its undoing), the old file
// keeps its own name with its old bytes, or the outcome says where it is;
// never are both it and the new file gone from the name.
class InUseFaults : public OneFilePayload {
 protected:

  unsigned RunWithFailures(const std::vector<unsigned>& failAt) {
    const std::string folder = install_test::FreshFolder("in-use");
    install_test::UseInstallFolder(folder);
    install_test::WriteFileBytes(folder + "Quillmar++.8bf", "old bytes");
    plat::testing::HeldFile editor;
    std::string error;
    EXPECT_TRUE(editor.HoldLoaded((folder + "Quillmar++.8bf").c_str(), "", &error)) << error;
    plat::portable::InjectFileFailures(failAt, plat::ERROR_DISK_FULL);
    const InstallOutcome outcome = install::InstallPayload(plat::GetModuleHandleA(nullptr));
    const unsigned count = plat::portable::FileOperationCount();
    const Names failed = plat::portable::InjectedFailures();
    plat::portable::InjectFileFailures({}, 0);
    editor.Release();

    SCOPED_TRACE(::testing::Message() << "failing operations " << ::testing::PrintToString(failAt) << " = "
                                      << ::testing::PrintToString(failed) << "\n"
                                      << outcome.Describe());
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(folder + "Quillmar++.8bf", &bytes) || !outcome.problems.empty());
    const Names listed = ListFolder(folder);
    if (!outcome.HasFailure()) {
      EXPECT_EQ(kNewBytes, bytes);
      EXPECT_EQ((Names{"Quillmar++.8bf"}), outcome.replacedInUse);
      EXPECT_EQ((Names{"Quillmar++.8bf", "~inst0000.old"}), listed);
      return count;
    }
    EXPECT_TRUE(outcome.replacedInUse.empty());
    std::string leftAt;
    for (const InstallProblem& problem : outcome.problems) {
      if (problem.kind == InstallProblemKind::OldFileLeftAside) leftAt = problem.subject;
    }
    if (leftAt.empty()) {
      EXPECT_EQ("old bytes", bytes);
    } else {
      // Only when putting it back was made to fail too.
      EXPECT_GE(failed.size(), 2u);
      std::string aside;
      EXPECT_TRUE(ReadFileBytes(leftAt, &aside));
      EXPECT_EQ("old bytes", aside);
    }
    for (const std::string& name : listed) EXPECT_TRUE(name == "Quillmar++.8bf" || name.ends_with(".old") ||
                                                      name.ends_with(".tmp")) << name;
    return count;
  }
};

TEST_F(InUseFaults, EveryStepFailingInTurnKeepsTheOldFileUnderItsNameOrSaysWhereItIs) {
  const unsigned operations = RunWithFailures({});
  ASSERT_EQ(8u, operations) << "create, write, flush, rename refused, set aside, schedule, rename, close";
  for (unsigned first = 5; first <= operations; ++first) {
    const unsigned afterFailure = RunWithFailures({first});
    for (unsigned second = first + 1; second <= afterFailure; ++second) RunWithFailures({first, second});
  }
}

// Someone who can write the folder tries to swap the temporary file while
// the installation holds it: renaming it by its name is refused (its handle
// shares nothing), and when the name is changed behind the handle's back
// anyway, with a file of theirs planted under it, the deletion after the
// failure still goes through the handle: the file made goes, the planted
// one stays, and nothing is deleted by name.
TEST(TemporaryFile, IsDeletedThroughItsHandleNotByItsName) {
  const struct {
    const char* what;
    std::vector<unsigned> failAt;
    bool folderAtTarget;
    unsigned deletion;  // the number of the deletion among the file operations
    const char* failedStep;
    plat::Status error;
  } cases[] = {
      {"a write failing", {2}, false, 3, "write failed", plat::ERROR_DISK_FULL},
      {"a folder in the target's place", {}, true, 5, "cannot replace the file", plat::ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = install_test::FreshFolder("temporary");
    const std::string target = folder + "Quillmar++.8bf";
    const std::string temporary = folder + "~inst0000.tmp";
    Names left = {"~inst0000.tmp"};
    if (c.folderAtTarget) {
      ASSERT_TRUE(plat::testing::CreateFolder(target.c_str()));
      left.insert(left.begin(), "Quillmar++.8bf");
    }
    plat::DWORD renameByName = 0;
    plat::portable::InjectFileFailures(c.failAt, plat::ERROR_DISK_FULL);
    plat::portable::BeforeFileOperation(c.deletion, [&] {
      renameByName = plat::MoveFileExA(temporary.c_str(), (folder + "theirs.tmp").c_str(), 0)
                         ? plat::ERROR_SUCCESS
                         : plat::GetLastError();
      std::string host;
      ASSERT_TRUE(plat::portable::ResolveExisting(temporary.c_str(), &host));
      std::filesystem::rename(host, std::filesystem::path(host).parent_path() / "moved.tmp");
      install_test::WriteFileBytes(temporary, "planted");
    });
    plat::trace::Start();
    const install::SafeWriteResult result =
        install::WriteFileSafely(folder.c_str(), target.c_str(), Bytes(kNewBytes), kNewBytes.size());
    const Names trace = plat::trace::Stop();
    plat::portable::InjectFileFailures({}, 0);

    EXPECT_FALSE(result.written);
    EXPECT_STREQ(c.failedStep, result.failedStep);
    EXPECT_EQ(c.error, result.error);
    EXPECT_EQ("", result.temporaryLeft);
    EXPECT_EQ(static_cast<plat::DWORD>(plat::ERROR_SHARING_VIOLATION), renameByName);
    EXPECT_EQ(left, ListFolder(folder)) << "moved.tmp, the file made, is gone";
    std::string planted;
    EXPECT_TRUE(ReadFileBytes(temporary, &planted));
    EXPECT_EQ("planted", planted);
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "SetFileInformationByHandle(\"FileDispositionInfo\")"))
        << ::testing::PrintToString(trace);
    for (const std::string& line : trace) EXPECT_FALSE(line.starts_with("DeleteFileA(")) << line;
  }
}

struct TableCase {
  const char* title;
  std::vector<ResourceEntry> entries;
  Names filesWritten;
  const char* stopResource;  // null: no early stop
  const char* stopReason;
  std::map<std::string, std::string> refused;
};

const plat::BYTE kSome[] = {'s', 'o', 'm', 'e'};

class ResourceTables : public ::testing::TestWithParam<TableCase> {
 protected:
  void TearDown() override { plat::portable::SetResourceTable(nullptr, 0); }
};

TEST_P(ResourceTables, EndTheRunOrRefuseAsTheResourcesAllow) {
  const TableCase& c = GetParam();
  install::InitSkipList();
  plat::portable::SetResourceTable(c.entries.data(), c.entries.size());
  std::string folder;
  const InstallOutcome outcome = InstallIntoFreshFolder(&folder);
  EXPECT_EQ(c.filesWritten, outcome.filesWritten) << outcome.Describe();
  EXPECT_EQ(c.stopResource != nullptr, outcome.stoppedEarly);
  if (c.stopResource) {
    EXPECT_EQ(c.stopResource, outcome.stopResource);
    EXPECT_EQ(c.stopReason, outcome.stopReason);
  }
  std::map<std::string, std::string> refused;
  for (const InstallProblem& problem : outcome.problems) refused[problem.resource] = problem.reason;
  EXPECT_EQ(c.refused, refused);
  EXPECT_EQ(c.stopResource != nullptr || !c.refused.empty(), outcome.HasFailure());
}

ResourceEntry Entry(const char* name, plat::DWORD size = sizeof kSome) { return ResourceEntry{3000, name, kSome, size}; }
ResourceEntry Unloadable(const char* name) {
  ResourceEntry entry = Entry(name);
  entry.unloadable = true;
  return entry;
}
ResourceEntry Unfindable(const char* name) {
  ResourceEntry entry = Entry(name);
  entry.unfindable = true;
  return entry;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ResourceTables,
    ::testing::Values(
        // Named resources enumerate sorted by their names in capitals.
        TableCase{"sorted", {Entry("c.txt"), Entry("A_B"), Entry("a.txt"), Entry("~x")},
                  {"A.txt", "A B", "C.txt", "~X"}, nullptr, nullptr, {}},
        TableCase{"empty", {Entry("A.TXT"), Entry("B.TXT", 0), Entry("C.TXT")}, {"A.txt"}, "B.TXT",
                  "empty resource", {}},
        TableCase{"unloadable", {Entry("A.TXT"), Unloadable("B.TXT"), Entry("C.TXT")}, {"A.txt"}, "B.TXT",
                  "resource cannot be loaded", {}},
        TableCase{"unfindable", {Entry("A.TXT"), Unfindable("B.TXT"), Entry("C.TXT")}, {"A.txt"}, "B.TXT",
                  "resource not found", {}},
        // Numbered resources follow the named ones and have no file name.
        TableCase{"numbered", {{3000, plat::MakeIntResourceA(7), kSome, 4}, Entry("Z.TXT")}, {"Z.txt"},
                  nullptr, nullptr, {{"#7", "numbered resource"}}},
        // Resources of other types are not payload.
        TableCase{"other type", {{2999, "OTHER.TXT", kSome, 4}, Entry("A.TXT")}, {"A.txt"}, nullptr, nullptr, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) {
      std::string name = info.param.title;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
