// The run-time check of the maker's web address before the shell opens it.
#include <gtest/gtest.h>

#include "app/web_address.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"http://www.quillmar.example/", true},
      {"https://www.example.com/plugins/", true},
      {"HTTPS://WWW.EXAMPLE.COM", true},
      {"http://x", true},
      {"file:///C:/x.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"\\\\server\\share\\x.exe", false},
      {"javascript:alert(1)", false},
      {"www.example.com", false},
      {"http://", false},
      {"http:///x", false},
      {"http:\\\\server\\x", false},
      {"https:/x", false},
      {" http://x", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.opened, app::IsWebAddress(c.address)) << (c.address ? c.address : "(null)");
  }
}

}  // namespace
