// The scoped owners of registry keys and kernel handles, on both backends:
// each handle is closed exactly once, by its last owner, and an owner of a
// failed open closes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_writing.h"
#include "platform/registry.h"
#include "platform/registry_write.h"
#include "platform/scoped_handle.h"
#include "platform/scoped_registry_key.h"
#include "platform/trace.h"
#include "tests/unit/platform/test_drive.h"

namespace {

using namespace plat;

long CallsOf(const std::vector<std::string>& trace, const std::string& name) {
  return std::count_if(trace.begin(), trace.end(),
                       [&](const std::string& line) { return line.rfind(name + "(", 0) == 0; });
}

TEST(ScopedRegistryKey, ClosesOnceWhereTheLastOwnerGoes) {
  trace::Start();
  {
    ScopedRegistryKey outer;
    {
      ScopedRegistryKey key;
      ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\ScopedKeyTest", 0, "",
                                               REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, key.Receive(),
                                               nullptr));
      ASSERT_TRUE(key);
      outer = std::move(key);
      EXPECT_FALSE(key);  // NOLINT(bugprone-use-after-move): a moved-from owner is empty
    }
    EXPECT_EQ(0, CallsOf(trace::Stop(), "RegCloseKey")) << "the moved-from owner closed the key";
    const BYTE byte = 1;
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(outer.Get(), "v", 0, REG_BINARY, &byte, 1)) << "the key was closed";
    trace::Start();
  }
  EXPECT_EQ(1, CallsOf(trace::Stop(), "RegCloseKey"));
}

TEST(ScopedRegistryKey, AFailedOpenLeavesNothingToClose) {
  trace::Start();
  {
    ScopedRegistryKey key;
    EXPECT_NE(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\NoSuchKey\\AtAll", 0, KEY_READ, key.Receive()));
    EXPECT_FALSE(key);
  }
  EXPECT_EQ(0, CallsOf(trace::Stop(), "RegCloseKey"));
}

TEST(ScopedHandle, CloseReportsOnceAndTheOwnerThenHoldsNothing) {
  ASSERT_TRUE(PrepareTestDriveC());
  const char* path = "C:\\scoped-handle-test.tmp";
  trace::Start();
  {
    ScopedHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
    ScopedHandle second = std::move(file);
    EXPECT_TRUE(second.Close());
    EXPECT_FALSE(second.Close()) << "a second close must not reach the system";
  }
  EXPECT_EQ(1, CallsOf(trace::Stop(), "CloseHandle"));
  EXPECT_TRUE(DeleteFileA(path));
}

TEST(ScopedHandle, AFailedCreateIsNeverClosed) {
  ASSERT_TRUE(PrepareTestDriveC());
  trace::Start();
  {
    ScopedHandle file(CreateFileA("C:\\no-such-folder\\x.tmp", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_FALSE(file);
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.Get());
  }
  EXPECT_EQ(0, CallsOf(trace::Stop(), "CloseHandle"));
}

}  // namespace
