#include "discovery/photodemon_settings.h"

#include "discovery/xml_text.h"
#include "platform/text.h"

namespace discovery {
namespace {

constexpr unsigned kWindows1252 = 1252;

// Older versions wrote the file in Windows-1252 and said so in the XML
// declaration; later ones write UTF-8.
unsigned DeclaredCodePage(std::string_view xml) {
  const std::size_t declarationEnd = xml.find("?>");
  if (xml.substr(0, 5) != "<?xml" || declarationEnd == std::string_view::npos) return plat::kUtf8CodePage;
  const std::string_view declaration = xml.substr(0, declarationEnd);
  return declaration.find("windows-1252") != std::string_view::npos ? kWindows1252 : plat::kUtf8CodePage;
}

}  // namespace

PhotoDemonSettings ParsePhotoDemonSettings(std::string_view xml) {
  PhotoDemonSettings settings;
  std::string_view data;
  std::string_view type;
  std::string_view paths;
  std::string_view folder;
  if (!ElementText(xml, "pdData", &data) || !ElementText(data, "pdDataType", &type) ||
      TrimmedSpace(type) != "User Preferences" || !ElementText(data, "Paths", &paths) ||
      !ElementText(paths, "8bf", &folder)) {
    return settings;
  }
  settings.eightBfFolder = DecodedEntities(TrimmedSpace(folder));
  settings.codePage = DeclaredCodePage(xml);
  return settings;
}

}  // namespace discovery
