#include "install/file_name_check.h"

#include <cstring>

namespace install {
namespace {

char UpperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool SameIgnoringCase(const char* text, std::size_t length, const char* device) {
  if (std::strlen(device) != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (UpperAscii(text[i]) != device[i]) return false;
  }
  return true;
}

// The digits that make COM and LPT names devices: 0-9 and the code page's
// superscript one, two and three.
bool IsDeviceDigit(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return (ch >= '0' && ch <= '9') || byte == 0xB9 || byte == 0xB2 || byte == 0xB3;
}

// Windows takes the part before the first dot, less trailing spaces, as the
// device name: "nul.txt" and "CON .log" are devices too.
bool IsDeviceName(const char* name) {
  const char* dot = std::strchr(name, '.');
  std::size_t length = dot ? static_cast<std::size_t>(dot - name) : std::strlen(name);
  while (length > 0 && name[length - 1] == ' ') --length;
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* device : kDevices) {
    if (SameIgnoringCase(name, length, device)) return true;
  }
  return length == 4 && (SameIgnoringCase(name, 3, "COM") || SameIgnoringCase(name, 3, "LPT")) &&
         IsDeviceDigit(name[3]);
}

// A name that a volume with 8.3 names could hold as the short alias of
// another file ("Filter~1.8bf"): 8.3-shaped (at most one dot, a base of 1 to
// 8 characters, an extension of at most 3) with a "~" and a digit in the
// base. Opening such a name may reach a differently named file.
bool CouldBeShortAlias(const char* name) {
  const char* dot = std::strchr(name, '.');
  if (dot && std::strchr(dot + 1, '.')) return false;
  const std::size_t baseLength = dot ? static_cast<std::size_t>(dot - name) : std::strlen(name);
  if (baseLength == 0 || baseLength > 8 || (dot && std::strlen(dot + 1) > 3)) return false;
  for (std::size_t i = 0; i + 1 < baseLength; ++i) {
    if (name[i] == '~' && name[i + 1] >= '0' && name[i + 1] <= '9') return true;
  }
  return false;
}

}  // namespace

const char* FileNameProblem(const char* name) {
  if (name[0] == '\0') return "empty name";
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return "name is . or ..";
  for (const char* p = name; *p; ++p) {
    switch (*p) {
      case '\\': case '/': return "name contains a folder separator";
      case ':': return "name contains a colon";
      case '<': case '>': case '"': case '|': case '?': case '*': return "name contains a character Windows forbids";
      default:
        if (static_cast<unsigned char>(*p) < 0x20) return "name contains a control character";
    }
  }
  const char last = name[std::strlen(name) - 1];
  if (last == '.') return "name ends in a dot";
  if (last == ' ') return "name ends in a space";
  if (IsDeviceName(name)) return "device name";
  if (CouldBeShortAlias(name)) return "name could be a short-name alias of another file";
  return nullptr;
}

}  // namespace install
