// A folder only the system and administrators may write, made new: its
// access list, and a folder found under the name is never taken over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"
#include "platform/testing/access_list.h"
#include "platform/trace.h"
#include "tests/unit/platform/test_drive.h"

namespace {

using namespace plat;

TEST(ProtectedFolder, IsMadeWithTheAdministratorsOnlyAccessList) {
  ASSERT_TRUE(PrepareTestDriveC());
  const char* folder = "C:\\protected-folder-test";
  trace::Start();
  ASSERT_TRUE(CreateProtectedDirectoryA(folder));
  const std::vector<std::string> calls = trace::Stop();
  ASSERT_FALSE(calls.empty());
  EXPECT_NE(std::string::npos, calls.front().find(kAdministratorsOnlyAccess)) << calls.front();
  // Read back from the file system: protected, the system and the
  // administrators, nobody else.
  EXPECT_EQ("D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", testing::AccessListText(folder));
  RemoveDirectoryA(folder);
}

TEST(ProtectedFolder, AFolderFoundUnderTheNameIsRefusedAndLeftAsItWas) {
  ASSERT_TRUE(PrepareTestDriveC());
  const char* folder = "C:\\planted-folder-test";
  ASSERT_TRUE(CreateDirectoryA(folder, nullptr));
  {
    ScopedHandle planted(CreateFileA("C:\\planted-folder-test\\setup.exe", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(planted);
  }
  const std::string before = testing::AccessListText(folder);
  EXPECT_FALSE(CreateProtectedDirectoryA(folder));
  EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
  EXPECT_EQ(before, testing::AccessListText(folder));
  EXPECT_TRUE(DeleteFileA("C:\\planted-folder-test\\setup.exe"));
  EXPECT_TRUE(RemoveDirectoryA(folder));
}

}  // namespace
