#include "platform/text.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/trace_record.h"
#include "platform/utf8_sequence.h"

namespace plat {
namespace {

bool ProgramIsUtf8() { return ::GetACP() == CP_UTF8; }

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

unsigned ProgramCodePage() { return ::GetACP(); }

unsigned SystemCodePage() {
  // The code page that the system locale gives programs without the UTF-8
  // setting; 0 (a locale with no ANSI code page of its own) reads as 1252.
  DWORD codePage = 0;
  if (!::GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR)) ||
      codePage == 0) {
    return 1252;
  }
  return codePage;
}

bool ConvertCodePage(unsigned from, const char* text, unsigned to, char* out, std::size_t capacity) {
  if (capacity == 0 || capacity > 0x7FFFFFFF) return false;
  if (from == to) {
    // Nothing to convert: the bytes as a program of that code page reads them.
    const std::size_t length = std::strlen(text);
    if (length + 1 > capacity) return false;
    std::memcpy(out, text, length + 1);
    return true;
  }
  const int wideLength = ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (wideLength <= 0) return false;
  std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength));
  if (::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, -1, wide.data(), wideLength) != wideLength) return false;
  // UTF-8 has every character (and takes neither flag nor default-character
  // argument); any other code page must not stand in a look-alike or '?'.
  const bool toUtf8 = to == CP_UTF8;
  BOOL usedDefault = FALSE;
  const int length = ::WideCharToMultiByte(to, toUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, wide.data(), -1,
                                           out, static_cast<int>(capacity), nullptr, toUtf8 ? nullptr : &usedDefault);
  return length > 0 && !usedDefault;
}

BOOL IsCharAlphaA(char ch) {
  if (ProgramIsUtf8()) return IsAsciiLetter(ch) ? kTrue : kFalse;
  return ::IsCharAlphaA(ch) ? kTrue : kFalse;
}

bool IsLetterCharacter(const char* text) {
  if (!ProgramIsUtf8()) return CharNextA(text) == text + 1 && IsCharAlphaA(*text);
  char32_t ch = 0;
  const std::size_t length = Utf8Sequence(text, &ch);
  if (length <= 1) return IsAsciiLetter(*text);
  return ch <= 0xFFFF && ::IsCharAlphaW(static_cast<WCHAR>(ch));
}

char* CharUpperA(char* text) {
  if (!ProgramIsUtf8()) return ::CharUpperA(text);
  // Only ASCII letters: the system's call would convert the whole text, and
  // an upper-case form may be longer or shorter than its letter.
  for (char* p = text; *p != '\0'; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
  return text;
}

char CharUpperCharA(char ch) {
  if (ProgramIsUtf8()) return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  // The single-character form: the character in the low word of the pointer.
  const auto word = static_cast<ULONG_PTR>(static_cast<unsigned char>(ch));
  const auto result = reinterpret_cast<ULONG_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(word)));
  return static_cast<char>(result & 0xFF);
}

BOOL IsDBCSLeadByte(BYTE byte) { return ::IsDBCSLeadByte(byte) ? kTrue : kFalse; }

char* CharNextA(const char* text) {
  // The system's CharNextA knows only double-byte code pages: in UTF-8 it
  // steps by byte.
  if (!ProgramIsUtf8()) return ::CharNextA(text);
  if (*text == '\0') return const_cast<char*>(text);
  char32_t ch = 0;
  const std::size_t length = Utf8Sequence(text, &ch);
  return const_cast<char*>(text + (length == 0 ? 1 : length));
}

}  // namespace plat
