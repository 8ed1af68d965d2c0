#include "app/web_address.h"

#include <cstring>

namespace app {
namespace {

// Case-insensitive test of an ASCII prefix; returns the rest or null.
const char* AfterPrefix(const char* text, const char* prefix) {
  for (; *prefix; ++prefix, ++text) {
    const char ch = (*text >= 'A' && *text <= 'Z') ? static_cast<char>(*text - 'A' + 'a') : *text;
    if (ch != *prefix) return nullptr;
  }
  return text;
}

}  // namespace

bool IsWebAddress(const char* address) {
  if (!address) return false;
  const char* host = AfterPrefix(address, "http://");
  if (!host) host = AfterPrefix(address, "https://");
  return host && *host != '\0' && *host != '/' && *host != '\\';
}

}  // namespace app
