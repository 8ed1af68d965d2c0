// The path text operations and AddCandidate over arbitrary text, in a
// single-byte and a double-byte code page: each works
// on a 400-byte buffer (ASan reports any write past it) and its result must
// stay within the bounds its rules give.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"
#include "discovery/path_text.h"
#include "platform/portable/ansi_code_page.h"
#include "platform/portable/machine.h"
#include "tests/fuzz/fuzz_machine.h"

namespace {

using discovery::kPathBufferSize;

void Check(bool condition) {
  if (!condition) std::abort();
}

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
  // The first byte: its top bit chooses the ANSI code page (Windows-1252 or
  // the double-byte 932), its other bits the character CutAfterLast cuts at.
  plat::portable::SetAnsiCodePage((data[0] & 0x80) != 0 ? 932 : 1252);
  const char cutAt = static_cast<char>(data[0] & 0x7F);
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
    Text text(data, size);
    discovery::CapitaliseWords(text.buffer);
    Check(std::strlen(text.buffer) == text.length);
  }
  {
    Text text(data, size);
    const char* result = discovery::EnsureTrailingBackslash(text.buffer, sizeof text.buffer);
    const std::size_t length = std::strlen(text.buffer);
    Check(length < kPathBufferSize);
    if (result) Check(length >= 1 && text.buffer[length - 1] == '\\');
    else Check(length == text.length);
  }
  {
    // The first part of the input as the base, the rest as the name.
    Text base(data, size);
    const std::size_t rest = base.length < size ? base.length + 1 : size;
    Text name(data + rest, size - rest);
    char destination[kPathBufferSize] = "old";
    const char* result = discovery::JoinPath(destination, sizeof destination, name.buffer, base.buffer);
    if (result) Check(std::strlen(destination) >= base.length + name.length);
    else Check(std::strcmp(destination, "old") == 0);
  }
  {
    Text text(data, size);
    discovery::InitCandidateList();
    discovery::AddCandidate(text.buffer, sizeof text.buffer);
    const auto& entry = discovery::CandidateList[0];
    const std::size_t length = strnlen(entry.path, sizeof entry.path);
    Check(length < sizeof entry.path);
    if (length > 0) Check(entry.path[length - 1] == '\\' && entry.path[1] == ':');
    Check(discovery::CandidateList[1].path[0] == '\0');
  }
  return 0;
}
