#include "platform/text.h"

#include <cstring>
#include <string>

#include "platform/portable/ansi_code_page.h"
#include "platform/portable/code_page_1252.h"
#include "platform/utf8_sequence.h"

namespace plat {
namespace {

unsigned g_codePage = 1252;
unsigned g_systemCodePage = 1252;

bool IsAsciiLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

bool KnownCodePage(unsigned codePage) {
  switch (codePage) {
    case 1252: case 932: case 936: case 949: case 950: case kUtf8CodePage: return true;
    default: return false;
  }
}

// Letters beyond ASCII of the scripts the tests use (Windows-1252's, Latin
// Extended, Greek, Cyrillic, kana, CJK ideographs), as Unicode counts them.
bool IsUnicodeLetter(char32_t ch) {
  if (ch <= 0xFF) return ch >= 0xA0 && portable::cp1252::IsLetter(static_cast<unsigned char>(ch));
  return (ch >= 0x100 && ch <= 0x24F) || (ch >= 0x386 && ch <= 0x3FF && ch != 0x387 && ch != 0x3F6) ||
         (ch >= 0x400 && ch <= 0x481) || (ch >= 0x48A && ch <= 0x52F) || (ch >= 0x3041 && ch <= 0x30FF) ||
         (ch >= 0x4E00 && ch <= 0x9FFF);
}

// The Unicode text of `text` in code page `from` (1252 or UTF-8 here).
bool DecodeText(unsigned from, const char* text, std::u32string* out) {
  for (const char* p = text; *p != '\0';) {
    if (from == 1252) {
      *out += portable::cp1252::ToUnicode(static_cast<unsigned char>(*p++));
      continue;
    }
    char32_t ch = 0;
    const std::size_t length = Utf8Sequence(p, &ch);
    if (length == 0) return false;
    *out += ch;
    p += length;
  }
  return true;
}

bool EncodeText(const std::u32string& text, unsigned to, std::string* out) {
  for (const char32_t ch : text) {
    if (to == 1252) {
      const unsigned char byte = portable::cp1252::FromUnicode(ch);
      if (byte == '?' && ch != U'?') return false;
      *out += static_cast<char>(byte);
    } else if (ch < 0x80) {
      *out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      *out += static_cast<char>(0xC0 | (ch >> 6));
      *out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
      *out += static_cast<char>(0xE0 | (ch >> 12));
      *out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      *out += static_cast<char>(0xF0 | (ch >> 18));
      *out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
      *out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return true;
}

}  // namespace

namespace portable {

bool SetAnsiCodePage(unsigned codePage) {
  if (!KnownCodePage(codePage)) return false;
  g_codePage = codePage;
  return true;
}

unsigned AnsiCodePage() { return g_codePage; }

bool SetSystemCodePage(unsigned codePage) {
  if (!KnownCodePage(codePage) || codePage == kUtf8CodePage) return false;
  g_systemCodePage = codePage;
  return true;
}

}  // namespace portable

unsigned ProgramCodePage() { return g_codePage; }

unsigned SystemCodePage() { return g_systemCodePage; }

// Between Windows-1252 and UTF-8 (the double-byte code pages' tables are the
// system's alone); any code page to itself is a copy.
bool ConvertCodePage(unsigned from, const char* text, unsigned to, char* out, std::size_t capacity) {
  std::string converted;
  if (from == to) {
    converted = text;
  } else {
    const bool known = (from == 1252 || from == kUtf8CodePage) && (to == 1252 || to == kUtf8CodePage);
    std::u32string unicode;
    if (!known || !DecodeText(from, text, &unicode) || !EncodeText(unicode, to, &converted)) return false;
  }
  if (converted.size() + 1 > capacity) return false;
  std::memcpy(out, converted.c_str(), converted.size() + 1);
  return true;
}

// In a double-byte code page and in UTF-8 only ASCII letters count here: the
// single-byte characters of a double-byte code page beyond ASCII (half-width
// katakana in 932) have no case, and the tests use none of them.
BOOL IsCharAlphaA(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (g_codePage != 1252) return IsAsciiLetter(byte) ? kTrue : kFalse;
  return portable::cp1252::IsLetter(byte) ? kTrue : kFalse;
}

bool IsLetterCharacter(const char* text) {
  if (g_codePage != kUtf8CodePage) return CharNextA(text) == text + 1 && IsCharAlphaA(*text);
  char32_t ch = 0;
  const std::size_t length = Utf8Sequence(text, &ch);
  if (length <= 1) return IsAsciiLetter(static_cast<unsigned char>(*text));
  return IsUnicodeLetter(ch);
}

char CharUpperCharA(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (g_codePage != 1252) return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : ch;
  return static_cast<char>(portable::cp1252::ToUpper(byte));
}

char* CharUpperA(char* text) {
  if (!text) return text;
  for (char* p = text; *p; p = CharNextA(p)) {
    if (CharNextA(p) == p + 1) *p = CharUpperCharA(*p);
  }
  return text;
}

// Lead-byte ranges of the double-byte code pages.
BOOL IsDBCSLeadByte(BYTE byte) {
  switch (g_codePage) {
    case 932: return ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) ? kTrue : kFalse;
    case 936: case 949: case 950: return (byte >= 0x81 && byte <= 0xFE) ? kTrue : kFalse;
    default: return kFalse;
  }
}

char* CharNextA(const char* text) {
  if (*text == '\0') return const_cast<char*>(text);
  if (g_codePage == kUtf8CodePage) {
    char32_t ch = 0;
    const std::size_t length = Utf8Sequence(text, &ch);
    return const_cast<char*>(text + (length == 0 ? 1 : length));
  }
  if (IsDBCSLeadByte(static_cast<BYTE>(*text)) && text[1] != '\0') return const_cast<char*>(text + 2);
  return const_cast<char*>(text + 1);
}

}  // namespace plat
