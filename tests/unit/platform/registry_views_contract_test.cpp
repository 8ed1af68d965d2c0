// The registry views of 64-bit Windows through the seam, in both backends:
// natively against the portable backend's model, under Wine (a 64-bit
// prefix) against the real API. Each test program is a 64-bit or a 32-bit
// one; "own" and "other" are its views as the seam reports them.
// Known differences of Wine 8.0 from Windows: HKEY_LOCAL_MACHINE's App Paths
// is one key linked into both views, where Windows keeps it per view; a
// 64-bit program that asks for the 32-bit view (KEY_WOW64_32KEY) sees none
// of the machine's classes (HKEY_LOCAL_MACHINE\SOFTWARE\Classes, and so
// HKEY_CLASSES_ROOT), which Windows shares between the views.
#include <gtest/gtest.h>

#include <string>

#include "platform/registry.h"
#include "platform/registry_view.h"
#include "platform/registry_write.h"
#include "platform/testing/machine_setup.h"

namespace {

using namespace plat;

bool UnderWine() { return !plat::testing::IsPortableBackend(); }

constexpr char kAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\viewcontract.exe";

class RegistryViewsContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(plat::testing::ImportRegFile(INSTALLER_SOURCE_DIR "/tests/fixtures/contract/views.reg", &error))
        << error;
  }

  // The value's text, or the status of the failed open or query.
  static std::string Read(HKEY root, const char* path, const char* valueName, DWORD viewAccess) {
    HKEY key = nullptr;
    if (const Status status = RegOpenKeyExA(root, path, 0, KEY_READ | viewAccess, &key); status != ERROR_SUCCESS) {
      return "status " + std::to_string(status);
    }
    char data[64] = {};
    DWORD size = sizeof data - 1;
    const Status status = RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::string(data) : "status " + std::to_string(status);
  }

  static Status Opens(HKEY root, const char* path, DWORD viewAccess) {
    HKEY key = nullptr;
    const Status status = RegOpenKeyExA(root, path, 0, KEY_READ | viewAccess, &key);
    if (status == ERROR_SUCCESS) RegCloseKey(key);
    return status;
  }

  static Status CreateWithValue(const char* path, DWORD viewAccess, const char* text) {
    HKEY key = nullptr;
    const Status status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, "", REG_OPTION_NON_VOLATILE,
                                          KEY_SET_VALUE | viewAccess, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    const Status set = RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                      static_cast<DWORD>(std::string(text).size() + 1));
    RegCloseKey(key);
    return set;
  }

  static std::string BitsOf(RegistryView view) { return view == RegistryView::View32 ? "32" : "64"; }
};

TEST_F(RegistryViewsContract, TheTestMachineIsA64BitWindows) {
  const RegistryViews views = ProgramRegistryViews();
  ASSERT_EQ(2, views.count);
  EXPECT_NE(views.views[0], views.views[1]);
  EXPECT_NE(RegistryView::Default, views.views[0]);
  EXPECT_EQ(sizeof(void*) == 8 ? RegistryView::View64 : RegistryView::View32, views.views[0]);
}

TEST_F(RegistryViewsContract, MachineSoftwareKeysDependOnTheView) {
  const RegistryViews views = ProgramRegistryViews();
  EXPECT_EQ("64", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract", "Bits", KEY_WOW64_64KEY));
  EXPECT_EQ("32", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract", "Bits", KEY_WOW64_32KEY));
  EXPECT_EQ(BitsOf(views.views[0]), Read(HKEY_LOCAL_MACHINE, "software\\viewcontract", "Bits", 0));
  EXPECT_EQ(ERROR_SUCCESS, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Only64", KEY_WOW64_64KEY));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Only64", KEY_WOW64_32KEY));
  EXPECT_EQ(ERROR_SUCCESS, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Only32", KEY_WOW64_32KEY));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Only32", KEY_WOW64_64KEY));
  // The 64-bit view shows the 32-bit one's keys under their real place.
  EXPECT_EQ("32", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\WOW6432Node\\ViewContract", "Bits", KEY_WOW64_64KEY));
}

TEST_F(RegistryViewsContract, SharedKeysLookTheSameFromBothViews) {
  for (const DWORD view : {DWORD{0}, KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
    EXPECT_EQ("shared", Read(HKEY_CURRENT_USER, "Software\\ViewContract", "Bits", view)) << view;
    // Known difference: a 64-bit program that names the 32-bit view finds
    // none of the machine's classes under Wine (a 32-bit program sees them).
    const bool wineOmits = UnderWine() && sizeof(void*) == 8 && view == KEY_WOW64_32KEY;
    const std::string classes = wineOmits ? "status 2" : "shared";
    EXPECT_EQ(classes, Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\ViewContract.Type", "", view)) << view;
    EXPECT_EQ(classes, Read(HKEY_CLASSES_ROOT, "ViewContract.Type", "", view)) << view;
  }
}

TEST_F(RegistryViewsContract, KeysCreatedInOneViewStayInIt) {
  ASSERT_EQ(ERROR_SUCCESS, CreateWithValue("SOFTWARE\\ViewContract\\Made32", KEY_WOW64_32KEY, "made"));
  EXPECT_EQ("made", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Made32", "", KEY_WOW64_32KEY));
  EXPECT_EQ("made", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\WOW6432Node\\ViewContract\\Made32", "", KEY_WOW64_64KEY));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Made32", KEY_WOW64_64KEY));

  ASSERT_EQ(ERROR_SUCCESS, CreateWithValue("SOFTWARE\\ViewContract\\Made64", KEY_WOW64_64KEY, "made"));
  EXPECT_EQ("made", Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Made64", "", KEY_WOW64_64KEY));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Opens(HKEY_LOCAL_MACHINE, "SOFTWARE\\ViewContract\\Made64", KEY_WOW64_32KEY));
}

TEST_F(RegistryViewsContract, AppPathsIsKeptPerViewOnWindowsAndLinkedUnderWine) {
  ASSERT_EQ(ERROR_SUCCESS, CreateWithValue(kAppPathsKey, KEY_WOW64_32KEY, "C:\\Apps\\viewcontract.exe"));
  EXPECT_EQ("C:\\Apps\\viewcontract.exe", Read(HKEY_LOCAL_MACHINE, kAppPathsKey, "", KEY_WOW64_32KEY));
  if (!UnderWine()) {
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, Opens(HKEY_LOCAL_MACHINE, kAppPathsKey, KEY_WOW64_64KEY));
  } else {
    EXPECT_EQ("C:\\Apps\\viewcontract.exe", Read(HKEY_LOCAL_MACHINE, kAppPathsKey, "", KEY_WOW64_64KEY))
        << "known difference: Wine links App Paths across the views";
  }
}

}  // namespace
