#include "app/web_address.h"

#include <cstring>

namespace app {
namespace {

bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix) {
    char ch = *text;
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch != *prefix) return false;
  }
  return true;
}

bool IsAddressCharacter(char ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return true;
  return ch != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=%", ch) != nullptr;
}

}  // namespace

bool IsOpenableWebAddress(const char* address) {
  if (!address) return false;
  const char* rest = nullptr;
  if (StartsWithIgnoringCase(address, "http://")) rest = address + 7;
  else if (StartsWithIgnoringCase(address, "https://")) rest = address + 8;
  if (!rest || *rest == '\0') return false;
  for (const char* at = address; *at; ++at) {
    if (!IsAddressCharacter(*at)) return false;
  }
  return true;
}

}  // namespace app
