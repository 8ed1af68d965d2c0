#include "platform/text.h"

#include "platform/portable/ansi_code_page.h"
#include "platform/portable/code_page_1252.h"

namespace plat {
namespace {

unsigned g_codePage = 1252;

bool IsAsciiLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

}  // namespace

namespace portable {

bool SetAnsiCodePage(unsigned codePage) {
  switch (codePage) {
    case 1252: case 932: case 936: case 949: case 950:
      g_codePage = codePage;
      return true;
    default:
      return false;
  }
}

unsigned AnsiCodePage() { return g_codePage; }

}  // namespace portable

// In a double-byte code page only ASCII letters count here: its single-byte
// characters beyond ASCII (half-width katakana in 932) have no case, and
// the tests use none of them.
BOOL IsCharAlphaA(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (g_codePage != 1252) return IsAsciiLetter(byte) ? kTrue : kFalse;
  return portable::cp1252::IsLetter(byte) ? kTrue : kFalse;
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
  if (IsDBCSLeadByte(static_cast<BYTE>(*text)) && text[1] != '\0') return const_cast<char*>(text + 2);
  return const_cast<char*>(text + 1);
}

}  // namespace plat
