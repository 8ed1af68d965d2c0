// Where a handle lies, and removal through a checked handle, on the real
// file system (links are staged by the end-to-end tests, tests/e2e).
#include <gtest/gtest.h>

#include "app/opened_path.h"
#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/file_handles.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"

namespace {

void MakeFile(const char* path) {
  const plat::ScopedHandle file(plat::CreateFileA(path, plat::GENERIC_WRITE, 0, nullptr, plat::CREATE_NEW,
                                                  plat::FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file) << path;
}

TEST(OpenedPath, AHandleLiesWhereItsTextSaysWhateverTheSpelling) {
  plat::CreateDirectoryA("C:\\opened-path-test", nullptr);
  ASSERT_TRUE(plat::CreateDirectoryA("C:\\opened-path-test\\Sub", nullptr));
  app::FolderPin pin;
  bool missing = true;
  ASSERT_TRUE(pin.Hold("C:\\opened-path-test\\Sub\\", &missing));
  EXPECT_FALSE(missing);
  const struct {
    const char* text;
    bool same;
  } cases[] = {
      {"C:\\opened-path-test\\Sub", true},
      {"c:\\OPENED-PATH-TEST\\sub\\", true},
      {"C:\\opened-path-test\\\\Sub\\\\", true},  // doubled backslashes read as one
      {"C:\\opened-path-test", false},
      {"C:\\opened-path-test\\Su", false},
      {"C:\\opened-path-test\\Sub\\x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.same, app::LiesWhereNamed(pin.Deepest(), c.text)) << c.text;

  // Held without leave to delete, Windows lets nobody remove or rename the
  // folder meanwhile; Wine 8 doesn't enforce sharing on folders (a known
  // difference), so that can't be shown here.
  pin.Release();
  EXPECT_TRUE(plat::RemoveDirectoryA("C:\\opened-path-test\\Sub"));
  EXPECT_FALSE(pin.Hold("C:\\opened-path-test\\Sub\\", &missing));
  EXPECT_TRUE(missing);
}

TEST(OpenedPath, RemovesThroughTheHandleOnlyWhatItWasAskedFor) {
  plat::CreateDirectoryA("C:\\opened-path-test", nullptr);
  ASSERT_TRUE(plat::CreateDirectoryA("C:\\opened-path-test\\Full", nullptr));
  MakeFile("C:\\opened-path-test\\Full\\a.8bf");
  plat::DWORD error = 0;
  // A folder where the record says file (a folder opens only as a folder),
  // and a file where it says folder: neither is removed.
  EXPECT_EQ(app::Removal::Failed, app::RemoveWhereNamed("C:\\opened-path-test\\Full", false, &error));
  EXPECT_EQ(app::Removal::Elsewhere, app::RemoveWhereNamed("C:\\opened-path-test\\Full\\a.8bf", true, &error));
  // A folder that isn't empty stays.
  EXPECT_EQ(app::Removal::Failed, app::RemoveWhereNamed("C:\\opened-path-test\\Full", true, &error));
  EXPECT_EQ(145u, error);  // ERROR_DIR_NOT_EMPTY
  EXPECT_EQ(app::Removal::Removed, app::RemoveWhereNamed("C:\\opened-path-test\\Full\\a.8bf", false, &error));
  EXPECT_EQ(app::Removal::Gone, app::RemoveWhereNamed("C:\\opened-path-test\\Full\\a.8bf", false, &error));
  EXPECT_EQ(app::Removal::Removed, app::RemoveWhereNamed("C:\\opened-path-test\\Full", true, &error));
  EXPECT_EQ(app::Removal::Gone, app::RemoveWhereNamed("C:\\opened-path-test\\Full\\a.8bf", false, &error));
}

}  // namespace
