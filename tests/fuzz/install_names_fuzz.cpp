// Fuzz target of the resource name normalisation and the file name check
// over arbitrary text: no read or write past the text's buffer (sized
// exactly, so the sanitizer sees any), a result never longer than its input,
// and no accepted file name that could leave the install folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "install/file_name_check.h"
#include "install/resource_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  const std::size_t before = std::strlen(text.data());

  // The check of the raw text, then of the normalised one.
  for (int round = 0; round < 2; ++round) {
    const char* name = text.data();
    if (!install::FileNameProblem(name)) {
      const std::size_t length = std::strlen(name);
      const bool dots = std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
      if (length == 0 || dots || std::strpbrk(name, "\\/:") || name[length - 1] == '.' || name[length - 1] == ' ') {
        std::abort();
      }
    }
    if (round == 0 && install::NormaliseResourceName(text.data()) != text.data()) std::abort();
  }
  if (std::strlen(text.data()) > before) std::abort();
  return 0;
}
