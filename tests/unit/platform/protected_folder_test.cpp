// A folder made new with a protected access list; a folder found under the
// name is never taken over. (Wine 8 keeps no access lists on files: that the
// list is the one asked for shows here in the call, and only Windows shows it
// on the folder.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"
#include "platform/trace.h"
#include "tests/unit/platform/test_drive.h"

namespace {

using namespace plat;

TEST(ProtectedFolder, IsMadeWithTheAccessListAsked) {
  ASSERT_TRUE(PrepareTestDriveC());
  for (const char* list : {kAdministratorsOnlyAccess, kReadableByUsersAccess}) {
    const char* folder = "C:\\protected-folder-test";
    trace::Start();
    ASSERT_TRUE(CreateProtectedDirectoryA(folder, list)) << list;
    const std::vector<std::string> calls = trace::Stop();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(std::string("CreateProtectedDirectoryA(\"") + folder + "\", \"" + list + "\")", calls[0]);
    EXPECT_TRUE(RemoveDirectoryA(folder));
  }
  // A text that is no access list makes no folder.
  EXPECT_FALSE(CreateProtectedDirectoryA("C:\\protected-folder-test", "D:P(nonsense"));
  EXPECT_FALSE(RemoveDirectoryA("C:\\protected-folder-test"));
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
  EXPECT_FALSE(CreateProtectedDirectoryA(folder, kAdministratorsOnlyAccess));
  EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
  EXPECT_TRUE(DeleteFileA("C:\\planted-folder-test\\setup.exe")) << "the planted file is still there";
  EXPECT_TRUE(RemoveDirectoryA(folder));
}

}  // namespace
