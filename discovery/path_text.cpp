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

// Whether the character at p is one byte (of the ANSI code page).
bool IsSingleByte(const char* p) { return plat::CharNextA(p) == p + 1; }

// A letter character: single-byte, or in UTF-8 one of several bytes (a
// double-byte character counts as no letter).
bool IsLetterAt(const char* p) { return plat::IsLetterCharacter(p); }

char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch; }

// 0x41 ('A') to 0x7A ('z'); bytes 0x80 to 0xFF count as below the range.
bool InRaiseRange(char ch) {
  const auto byte = static_cast<signed char>(ch);
  return byte >= 0x41 && byte <= 0x7A;
}

}  // namespace

char* StripLeadingNonLetters(char* text) {
  if (IsLetterAt(text)) return text;
  if (std::strlen(text) > kStripLimit) CutToFit(text, kStripLimit);
  char work[kPathBufferSize];
  std::strcpy(work, text);
  if (work[0] == '\0') return text;  // an empty text stays empty
  const char* start = plat::CharNextA(work);  // the first character goes, whole
  while (*start != '\0' && !IsLetterAt(start)) start = plat::CharNextA(start);
  std::strcpy(text, start);
  return text;
}

char* CutAfterLast(char* text, char ch) {
  // The last match among the characters after the first and before the last.
  char* cut = nullptr;
  char* first = text;
  if (*first == '\0') return text;
  for (char* p = plat::CharNextA(first); *p != '\0'; p = plat::CharNextA(p)) {
    char* next = plat::CharNextA(p);
    if (*next == '\0') break;  // p is the last character
    if (*p == ch && next == p + 1) cut = next;
  }
  if (cut) *cut = '\0';
  return text;
}

void CutToFit(char* text, std::size_t length) {
  char* p = text;
  while (*p != '\0') {
    char* next = plat::CharNextA(p);
    if (static_cast<std::size_t>(next - text) > length) break;
    p = next;
  }
  *p = '\0';
}

char* LastCharacter(char* text) {
  char* last = nullptr;
  for (char* p = text; *p != '\0'; p = plat::CharNextA(p)) last = p;
  return last;
}

bool EndsWithBackslash(const char* text) {
  const char* last = LastCharacter(const_cast<char*>(text));
  return last && *last == '\\' && last[1] == '\0';
}

char* FindText(char* text, const char* word) {
  const std::size_t length = std::strlen(word);
  for (char* p = text; *p != '\0'; p = plat::CharNextA(p)) {
    if (std::strncmp(p, word, length) == 0) return p;
  }
  return nullptr;
}

char* EnsureTrailingBackslash(char* text, std::size_t capacity) {
  const std::size_t length = std::strlen(text);
  if (EndsWithBackslash(text)) return text;
  if (length + 2 > capacity) return nullptr;
  text[length] = '\\';
  text[length + 1] = '\0';
  return text;
}

char* JoinPath(char* destination, std::size_t capacity, const char* name, const char* base) {
  const char* start = base ? base : destination;
  const std::size_t startLength = std::strlen(start);
  const bool needsBackslash = !EndsWithBackslash(start);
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
  if (IsSingleByte(text)) text[0] = plat::CharUpperCharA(text[0]);
  for (char* p = text; *p != '\0';) {
    char* next = plat::CharNextA(p);
    if (*next == '\0') break;
    if (!IsLetterAt(p) && IsSingleByte(next) && InRaiseRange(*next)) *next = plat::CharUpperCharA(*next);
    p = next;
  }
}

void LowerCaseAscii(char* text) {
  for (char* p = text; *p != '\0'; p = plat::CharNextA(p)) {
    if (IsSingleByte(p)) *p = LowerAscii(*p);
  }
}

bool SameTextIgnoringAsciiCase(const char* a, const char* b) {
  while (*a != '\0' && *b != '\0') {
    const char* nextA = plat::CharNextA(a);
    const char* nextB = plat::CharNextA(b);
    const auto size = nextA - a;
    if (nextB - b != size) return false;
    if (size == 1 ? LowerAscii(*a) != LowerAscii(*b) : std::memcmp(a, b, static_cast<std::size_t>(size)) != 0) {
      return false;
    }
    a = nextA;
    b = nextB;
  }
  return *a == *b;
}

void CopyLowerCaseAscii(const char* text, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  std::size_t length = 0;
  for (const char* p = text; *p != '\0';) {
    const char* next = plat::CharNextA(p);
    const auto size = static_cast<std::size_t>(next - p);
    if (length + size + 1 > capacity) break;  // a character is copied whole or not at all
    std::memcpy(out + length, p, size);
    if (size == 1) out[length] = LowerAscii(*p);
    length += size;
    p = next;
  }
  out[length] = '\0';
}

bool CopyText(char* destination, std::size_t capacity, const char* text) {
  const std::size_t length = std::strlen(text);
  if (length + 1 > capacity) return false;
  std::memmove(destination, text, length + 1);
  return true;
}

}  // namespace discovery
