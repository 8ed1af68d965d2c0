#include "discovery/psfilterpdn_settings.h"

#include <utility>

namespace discovery {
namespace {

// The text between <name ...> (or <name>) and </name>, for the first such
// element; false when there is none or it is not closed. A prefixed name
// such as d2p1:string matches on its local part.
bool ElementText(std::string_view xml, std::string_view name, std::string_view* text) {
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    const std::size_t nameStart = at + 1;
    if (xml.compare(nameStart, name.size(), name) != 0) continue;
    const char after = nameStart + name.size() < xml.size() ? xml[nameStart + name.size()] : '\0';
    if (after != '>' && after != ' ' && after != '/') continue;
    const std::size_t open = xml.find('>', nameStart);
    if (open == std::string_view::npos || xml[open - 1] == '/') return false;  // <name/>: empty
    const std::string closing = "</" + std::string(name) + ">";
    const std::size_t close = xml.find(closing, open + 1);
    if (close == std::string_view::npos) return false;
    *text = xml.substr(open + 1, close - open - 1);
    return true;
  }
  return false;
}

std::string Decoded(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, ch] : kEntities) {
      if (text.compare(i, entity.size(), entity) == 0) {
        out += ch;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r' || text.front() == '\n' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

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
    const std::string_view text = Trimmed(list.substr(open + 1, close - open - 1));
    if (!text.empty()) folders->push_back(Decoded(text));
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
    result.subdirectories = ElementText(xml, "SearchSubdirectories", &flag) && Trimmed(flag) == "true";
  } else if (ElementText(xml, "searchDirs", &text)) {
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t comma = text.find(',', start);
      if (comma == std::string_view::npos) comma = text.size();
      const std::string_view folder = Trimmed(text.substr(start, comma - start));
      if (!folder.empty()) result.folders.push_back(Decoded(folder));
      start = comma + 1;
    }
  }
  return result;
}

}  // namespace discovery
