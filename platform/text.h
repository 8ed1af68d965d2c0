// Character services of the system's ANSI code page: Windows-1252 in the
// west; on Japanese, Chinese and Korean systems a double-byte code page
// (932, 936, 949, 950), where a lead byte and the byte after it make one
// character and that second byte may be a backslash or an ASCII letter.
#pragma once

#include "platform/types.h"

namespace plat {

// True for a letter of the ANSI code page ('A'-'Z', 'a'-'z', accented letters).
BOOL IsCharAlphaA(char ch);

// Upper-cases a NUL-terminated text in place and returns it.
char* CharUpperA(char* text);

// Upper-cases one character (CharUpperA's single-character form).
char CharUpperCharA(char ch);

// True when the byte begins a two-byte character of the ANSI code page.
BOOL IsDBCSLeadByte(BYTE byte);

// The character after the one at `text`: two bytes on from a lead byte
// followed by another byte, else one; `text` itself at the terminating NUL.
char* CharNextA(const char* text);

}  // namespace plat
