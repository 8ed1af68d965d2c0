#include "platform/text.h"

#include <windows.h>

#include "platform/trace_record.h"

namespace plat {

BOOL IsCharAlphaA(char ch) { return ::IsCharAlphaA(ch) ? kTrue : kFalse; }

char* CharUpperA(char* text) { return ::CharUpperA(text); }

char CharUpperCharA(char ch) {
  // The single-character form: the character in the low word of the pointer.
  const auto word = static_cast<ULONG_PTR>(static_cast<unsigned char>(ch));
  const auto result = reinterpret_cast<ULONG_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(word)));
  return static_cast<char>(result & 0xFF);
}

BOOL IsDBCSLeadByte(BYTE byte) { return ::IsDBCSLeadByte(byte) ? kTrue : kFalse; }

char* CharNextA(const char* text) { return ::CharNextA(text); }

}  // namespace plat
