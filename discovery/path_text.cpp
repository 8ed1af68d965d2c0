#include "discovery/path_text.h"

#include <cstring>

#include "discovery/path_buffer.h"
#include "platform/text.h"

namespace discovery {
namespace {

// Longest text that StripLeadingNonLetters copies into its work buffer. The
// cut is what keeps that copy inside the buffer whatever the caller hands in;
// registry texts (at most 255 characters) are never cut.
constexpr std::size_t kStripLimit = 390;
static_assert(kStripLimit < kPathBufferSize);

bool IsLetter(char ch) { return plat::IsCharAlphaA(ch) != plat::kFalse; }

char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch; }

// 0x41 ('A') to 0x7A ('z'); bytes 0x80 to 0xFF count as below the range.
bool InRaiseRange(char ch) {
  const auto byte = static_cast<signed char>(ch);
  return byte >= 0x41 && byte <= 0x7A;
}

}  // namespace

char* StripLeadingNonLetters(char* text) {
  if (IsLetter(text[0])) return text;
  if (std::strlen(text) > kStripLimit) text[kStripLimit] = '\0';
  char work[kPathBufferSize];
  std::strcpy(work, text);
  if (work[0] == '\0') return text;  // an empty text stays empty
  std::size_t start = 1;
  while (work[start] != '\0' && !IsLetter(work[start])) ++start;
  std::strcpy(text, work + start);
  return text;
}

char* CutAfterLast(char* text, char ch) {
  const auto length = static_cast<long>(std::strlen(text));
  for (long i = length - 2; i >= 1; --i) {
    if (text[i] == ch) {
      text[i + 1] = '\0';
      break;
    }
  }
  return text;
}

char* EnsureTrailingBackslash(char* text, std::size_t capacity) {
  const std::size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\\') return text;
  if (length + 2 > capacity) return nullptr;
  text[length] = '\\';
  text[length + 1] = '\0';
  return text;
}

char* JoinPath(char* destination, std::size_t capacity, const char* name, const char* base) {
  const char* start = base ? base : destination;
  const std::size_t startLength = std::strlen(start);
  const bool needsBackslash = startLength == 0 || start[startLength - 1] != '\\';
  const std::size_t total = startLength + (needsBackslash ? 1 : 0) + std::strlen(name) + 1;
  if (total > capacity) return nullptr;
  if (base) std::memmove(destination, base, startLength + 1);
  EnsureTrailingBackslash(destination, capacity);
  std::strcat(destination, name);
  return destination;
}

void CapitaliseWords(char* text) {
  LowerCaseAscii(text);
  if (text[0] == '\0') return;
  text[0] = plat::CharUpperCharA(text[0]);
  for (std::size_t i = 0; text[i] != '\0' && text[i + 1] != '\0'; ++i) {
    if (!IsLetter(text[i]) && InRaiseRange(text[i + 1])) text[i + 1] = plat::CharUpperCharA(text[i + 1]);
  }
}

void LowerCaseAscii(char* text) {
  for (; *text; ++text) *text = LowerAscii(*text);
}

void CopyLowerCaseAscii(const char* text, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  std::size_t i = 0;
  for (; text[i] != '\0' && i + 1 < capacity; ++i) out[i] = LowerAscii(text[i]);
  out[i] = '\0';
}

bool CopyText(char* destination, std::size_t capacity, const char* text) {
  const std::size_t length = std::strlen(text);
  if (length + 1 > capacity) return false;
  std::memmove(destination, text, length + 1);
  return true;
}

}  // namespace discovery
