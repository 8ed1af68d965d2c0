#include "discovery/psfilterpdn_settings.h"

#include "discovery/xml_text.h"

namespace discovery {
namespace {

// The text of every child element of a list: <a:string>X</a:string>...
void AddChildTexts(std::string_view list, std::vector<std::string>* folders) {
  for (std::size_t at = list.find('<'); at != std::string_view::npos;) {
    const std::size_t open = list.find('>', at);
    if (open == std::string_view::npos) return;
    if (list[open - 1] == '/') {  // an empty element
      at = list.find('<', open);
      continue;
    }
    const std::size_t close = list.find("</", open);
    if (close == std::string_view::npos) return;
    const std::string_view text = TrimmedSpace(list.substr(open + 1, close - open - 1));
    if (!text.empty()) folders->push_back(DecodedEntities(text));
    const std::size_t end = list.find('>', close);
    if (end == std::string_view::npos) return;
    at = list.find('<', end);
  }
}

}  // namespace

PsFilterPdnSearchFolders ParsePsFilterPdnSettings(std::string_view xml) {
  PsFilterPdnSearchFolders result;
  std::string_view text;
  if (ElementText(xml, "SearchDirectories", &text) || ElementText(xml, "DirectoryList", &text)) {
    AddChildTexts(text, &result.folders);
    std::string_view flag;
    result.subdirectories = ElementText(xml, "SearchSubdirectories", &flag) && TrimmedSpace(flag) == "true";
  } else if (ElementText(xml, "searchDirs", &text)) {
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t comma = text.find(',', start);
      if (comma == std::string_view::npos) comma = text.size();
      const std::string_view folder = TrimmedSpace(text.substr(start, comma - start));
      if (!folder.empty()) result.folders.push_back(DecodedEntities(folder));
      start = comma + 1;
    }
  }
  return result;
}

}  // namespace discovery
