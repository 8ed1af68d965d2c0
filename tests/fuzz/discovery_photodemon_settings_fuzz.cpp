// PhotoDemon's settings parser over arbitrary text (the file is the user's):
// it must neither read outside the text nor give a padded folder or one
// without its code page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "discovery/photodemon_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  const discovery::PhotoDemonSettings settings = discovery::ParsePhotoDemonSettings(xml);
  const std::string& folder = settings.eightBfFolder;
  if (folder.empty()) return 0;
  if (folder.size() > size || folder.front() == ' ' || folder.back() == ' ' || settings.codePage == 0) std::abort();
  return 0;
}
