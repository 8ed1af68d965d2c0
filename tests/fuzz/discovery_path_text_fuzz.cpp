// The path text operations and AddCandidate over arbitrary text: each works
// on a 400-byte buffer (ASan reports any write past it); CapitaliseWords,
// EnsureTrailingBackslash and JoinPath must give exactly the text their rules
// give, the others stay within the bounds of theirs; a folder that
// AddCandidate lists exists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "platform/portable/machine.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

using discovery::kPathBufferSize;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
char UpperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Drive C: with a few folders for AddCandidate's probe, made once.
void PrepareMachine() {
  static const std::filesystem::path root =
      MakeFuzzMachine("path-text-fuzz", {"c/App/Plug-ins/Quillmar", "c/Quilts/igrafx", "c/a"});
}

// The input's text up to its first NUL, at most 399 bytes, in a 400-byte buffer.
struct Text {
  char buffer[kPathBufferSize];
  std::size_t length;
  Text(const std::uint8_t* data, std::size_t size) {
    length = strnlen(reinterpret_cast<const char*>(data), std::min(size, kPathBufferSize - 1));
    std::memcpy(buffer, data, length);
    buffer[length] = '\0';
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareMachine();
  if (size == 0) return 0;
  const char cutAt = static_cast<char>(data[0]);
  ++data;
  --size;

  {
    Text text(data, size);
    discovery::StripLeadingNonLetters(text.buffer);
    const std::size_t length = std::strlen(text.buffer);
    Check(length <= text.length);
    if (length < text.length) Check(length < 390);
  }
  {
    Text text(data, size);
    discovery::CutAfterLast(text.buffer, cutAt);
    const std::size_t length = std::strlen(text.buffer);
    Check(length <= text.length && std::memcmp(text.buffer, data, length) == 0);
  }
  {
    // Only letter case changes: an ASCII letter is upper case first and
    // after a non-letter (the code page's letters count as letters), lower
    // case elsewhere; other bytes stay, but for a first letter of the code
    // page, which may be raised.
    Text text(data, size);
    const std::string before(text.buffer, text.length);
    discovery::CapitaliseWords(text.buffer);
    Check(std::strlen(text.buffer) == text.length);
    for (std::size_t i = 0; i < text.length; ++i) {
      const char was = before[i];
      const char now = text.buffer[i];
      if (IsAsciiLetter(was)) {
        const bool upper = i == 0 || !plat::IsCharAlphaA(before[i - 1]);
        Check(now == (upper ? UpperAscii(was) : LowerAscii(was)));
      } else if (i == 0 && plat::IsCharAlphaA(was)) {
        Check(now == was || plat::IsCharAlphaA(now));
      } else {
        Check(now == was);
      }
    }
  }
  {
    // The original text stays, with one backslash added when it lacks one.
    Text text(data, size);
    const std::string before(text.buffer, text.length);
    const bool endsWithBackslash = !before.empty() && before.back() == '\\';
    const std::string expected = endsWithBackslash ? before : before + '\\';
    const char* result = discovery::EnsureTrailingBackslash(text.buffer, sizeof text.buffer);
    Check((result != nullptr) == (expected.size() < sizeof text.buffer));
    Check(std::string(text.buffer) == (result ? expected : before));
  }
  {
    // The first part of the input as the base, the rest as the name: the
    // result is exactly base, one backslash unless it ends with one, name.
    Text base(data, size);
    const std::size_t rest = base.length < size ? base.length + 1 : size;
    Text name(data + rest, size - rest);
    const std::string baseText(base.buffer, base.length);
    const std::string joined = baseText + (!baseText.empty() && baseText.back() == '\\' ? "" : "\\") +
                               std::string(name.buffer, name.length);
    char destination[kPathBufferSize] = "old";
    const char* result = discovery::JoinPath(destination, sizeof destination, name.buffer, base.buffer);
    Check((result != nullptr) == (joined.size() < sizeof destination));
    Check(std::string(destination) == (result ? joined : "old"));
  }
  {
    Text text(data, size);
    discovery::InitCandidateList();
    discovery::AddCandidate(text.buffer, sizeof text.buffer);
    const auto& entry = discovery::CandidateList[0];
    const std::size_t length = strnlen(entry.path, sizeof entry.path);
    Check(length < sizeof entry.path);
    // A listed folder is one that exists, named as Windows finds it.
    if (length > 0) Check(entry.path[length - 1] == '\\' && entry.path[1] == ':');
    if (length > 0) Check(plat::portable::ResolveExisting(entry.path, nullptr));
    Check(discovery::CandidateList[1].path[0] == '\0');
  }
  return 0;
}
