// Fuzz target of the resource name normalisation and the file name check
// over arbitrary text: no read or write past the text's buffer (sized
// exactly, so the sanitizer sees any), a result never longer than its input,
// and no accepted file name that Windows would not take as a plain file of
// the install folder: no separator, colon, forbidden or control character,
// no trailing dot or space, no device name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "install/file_name_check.h"
#include "install/resource_name.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Upper(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

// Windows' device names: the part before the first dot, trailing spaces
// dropped, compared without regard to case; COM and LPT take a digit or one
// of the code page's superscripts 1, 2 and 3.
bool NamesADevice(const std::string& name) {
  std::string stem = Upper(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (stem == device) return true;
  }
  if (stem.size() != 4 || (stem.compare(0, 3, "COM") != 0 && stem.compare(0, 3, "LPT") != 0)) return false;
  const auto digit = static_cast<unsigned char>(stem[3]);
  return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

// What an accepted name must never be.
void CheckAccepted(const char* name) {
  const std::string text = name;
  Check(!text.empty() && text != "." && text != "..");
  Check(text.find_first_of("\\/:<>\"|?*") == std::string::npos);
  for (const char ch : text) Check(static_cast<unsigned char>(ch) >= 0x20);
  Check(text.back() != '.' && text.back() != ' ');
  Check(!NamesADevice(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  const std::size_t before = std::strlen(text.data());

  // The check of the raw text, then of the normalised one.
  for (int round = 0; round < 2; ++round) {
    if (!install::FileNameProblem(text.data())) CheckAccepted(text.data());
    if (round == 0) Check(install::NormaliseResourceName(text.data()) == text.data());
  }
  Check(std::strlen(text.data()) <= before);
  return 0;
}
