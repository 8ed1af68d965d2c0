#include "platform/portable/windows_path.h"

namespace plat::portable {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

bool IsDriveLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 0x20) : letter; }

}  // namespace

std::string WindowsPath::Text() const {
  std::string text{drive, ':', '\\'};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += '\\';
    text += names[i];
  }
  return text;
}

bool NormaliseWindowsPath(std::string_view path, std::string_view currentDirectory, WindowsPath* result) {
  if (path.empty()) return false;
  std::string absolute;
  if (path.size() >= 2 && path[1] == ':') {
    if (!IsDriveLetter(path[0])) return false;
    const char drive = Upper(path[0]);
    if (path.size() >= 3 && IsSeparator(path[2])) {
      absolute = std::string(path);
    } else if (!currentDirectory.empty() && Upper(currentDirectory[0]) == drive) {
      absolute = std::string(currentDirectory) + '\\' + std::string(path.substr(2));
    } else {
      absolute = std::string{drive, ':', '\\'} + std::string(path.substr(2));
    }
  } else if (IsSeparator(path[0])) {
    if (path.size() >= 2 && IsSeparator(path[1])) return false;  // a UNC name
    if (currentDirectory.empty()) return false;
    absolute = std::string(currentDirectory.substr(0, 2)) + std::string(path);
  } else {
    if (currentDirectory.empty()) return false;
    absolute = std::string(currentDirectory) + '\\' + std::string(path);
  }

  WindowsPath out;
  out.drive = Upper(absolute[0]);
  std::string_view rest = std::string_view(absolute).substr(3);
  out.folderOnly = !rest.empty() && IsSeparator(rest.back());
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    std::string name(rest.substr(0, end));
    const bool last = end == rest.size();
    rest.remove_prefix(last ? end : end + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!out.names.empty()) out.names.pop_back();
      continue;
    }
    if (!last) {
      if (name.back() == '.') name.pop_back();
    } else {
      while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
      if (name.empty()) out.folderOnly = true;  // "a\..." ends at the folder a, as "a\" does
    }
    if (!name.empty()) out.names.push_back(std::move(name));
  }
  *result = std::move(out);
  return true;
}

bool IsValidFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char ch : name) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20) return false;
    switch (ch) {
      case '<': case '>': case ':': case '"': case '/': case '\\': case '|': case '?': case '*':
        return false;
      default:
        break;
    }
  }
  return true;
}

}  // namespace plat::portable
