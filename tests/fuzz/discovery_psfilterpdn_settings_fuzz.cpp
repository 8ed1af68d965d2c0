// PSFilterPdn's settings parser over arbitrary text (the file is the user's):
// it must neither read outside the text nor give an empty or padded folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "discovery/psfilterpdn_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  const discovery::PsFilterPdnSearchFolders settings = discovery::ParsePsFilterPdnSettings(xml);
  for (const auto& folder : settings.folders) {
    if (folder.empty() || folder.size() > size || folder.front() == ' ' || folder.back() == ' ') std::abort();
  }
  return 0;
}
