#include "platform/text.h"

#include "platform/portable/code_page_1252.h"

namespace plat {

BOOL IsCharAlphaA(char ch) { return portable::cp1252::IsLetter(static_cast<unsigned char>(ch)) ? kTrue : kFalse; }

char* CharUpperA(char* text) {
  if (!text) return text;
  for (char* p = text; *p; ++p) *p = static_cast<char>(portable::cp1252::ToUpper(static_cast<unsigned char>(*p)));
  return text;
}

char CharUpperCharA(char ch) { return static_cast<char>(portable::cp1252::ToUpper(static_cast<unsigned char>(ch))); }

}  // namespace plat
