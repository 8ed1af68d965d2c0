#include "discovery/xml_text.h"

#include <utility>

namespace discovery {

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

std::string DecodedEntities(std::string_view text) {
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

std::string_view TrimmedSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  while (!text.empty() && kSpace.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
  while (!text.empty() && kSpace.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
  return text;
}

}  // namespace discovery
