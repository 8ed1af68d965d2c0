// Fuzz target of the portable backend's .reg loader: any bytes are loaded,
// then everything loaded is read back through the registry calls, checking
// what must hold whatever the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/machine.h"
#include "platform/registry.h"

namespace {

using namespace plat;

#define REQUIRE(condition)                                                         \
  do {                                                                             \
    if (!(condition)) {                                                            \
      std::fprintf(stderr, "%s:%d: requirement failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                \
    }                                                                              \
  } while (0)

unsigned char AsciiUpper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 0x20) : static_cast<unsigned char>(ch);
}

bool SameAsciiFold(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// Every value of a key: enumerated with the callers' buffer sizes, read again
// with room enough after ERROR_MORE_DATA, and queried by name to the same
// type and bytes. Returns how many there are.
DWORD CheckValues(HKEY key) {
  DWORD index = 0;
  for (;; ++index) {
    std::vector<char> name(257);
    std::vector<BYTE> data(257);
    DWORD nameLength = 256;
    DWORD size = 256;
    DWORD type = 0;
    Status status = RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status == ERROR_MORE_DATA) {
      // Value names are unbounded here. A name that doesn't fit leaves the
      // data's size unreported, so the size is asked for with room for the
      // name, then the value read with room for both.
      name.resize(64 * 1024);
      nameLength = static_cast<DWORD>(name.size());
      DWORD needed = 0;
      REQUIRE(RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type, nullptr, &needed) ==
              ERROR_SUCCESS);
      data.resize(needed + 1);
      nameLength = static_cast<DWORD>(name.size());
      size = needed;
      status = RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &size);
    }
    REQUIRE(status == ERROR_SUCCESS);
    REQUIRE(nameLength == std::strlen(name.data()));
    REQUIRE(data[size] == 0);  // the seam's terminator

    const std::string valueName(name.data(), nameLength);
    std::vector<BYTE> again(size + 1);
    DWORD againSize = size;
    DWORD againType = 0;
    REQUIRE(RegQueryValueExA(key, valueName.c_str(), nullptr, &againType, again.data(), &againSize) == ERROR_SUCCESS);
    REQUIRE(againType == type && againSize == size);
    REQUIRE(std::memcmp(again.data(), data.data(), size) == 0);
    DWORD sizeOnly = 0;
    REQUIRE(RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, nullptr, &sizeOnly) == ERROR_SUCCESS);
    REQUIRE(sizeOnly == size);
  }
  return index;
}

// The whole tree below a root, walked without recursion (keys can nest as
// deep as a line is long).
void CheckTree(HKEY root) {
  struct Level {
    HKEY key;
    DWORD next;
    std::string previous;  // the last subkey name listed
  };
  std::vector<Level> stack = {{root, 0, ""}};
  CheckValues(root);
  while (!stack.empty()) {
    Level& level = stack.back();
    char name[257];
    DWORD length = 256;
    const Status status = RegEnumKeyExA(level.key, level.next, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) {
      REQUIRE(status == ERROR_NO_MORE_ITEMS);  // key names never exceed 255 characters
      if (level.key != root) REQUIRE(RegCloseKey(level.key) == ERROR_SUCCESS);
      stack.pop_back();
      continue;
    }
    ++level.next;
    const std::string subkey(name, length);
    REQUIRE(!subkey.empty() && subkey.find('\\') == std::string::npos);
    REQUIRE(level.next == 1 || !SameAsciiFold(subkey, level.previous));  // listed once
    level.previous = subkey;
    HKEY child = nullptr;
    REQUIRE(RegOpenKeyExA(level.key, subkey.c_str(), 0, KEY_READ, &child) == ERROR_SUCCESS);
    CheckValues(child);
    stack.push_back({child, 0, ""});
  }
}

bool RootIsEmpty(HKEY root) {
  char name[257];
  DWORD length = 256;
  if (RegEnumKeyExA(root, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_NO_MORE_ITEMS) return false;
  length = 256;
  return RegEnumValueA(root, 0, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_NO_MORE_ITEMS;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  portable::ResetRegistry();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const HKEY roots[] = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_USERS, HKEY_CLASSES_ROOT};
  if (!portable::LoadRegText(bytes, "fuzz.reg", &error)) {
    // Refused: with a "FILE:LINE: what" message, and nothing loaded.
    REQUIRE(error.rfind("fuzz.reg:", 0) == 0 && error.find(": ", 9) != std::string::npos);
    for (HKEY root : roots) REQUIRE(RootIsEmpty(root));
  }
  for (HKEY root : roots) CheckTree(root);
  portable::ResetRegistry();
  return 0;
}
