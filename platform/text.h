// Character services of the program's ANSI code page. That is UTF-8 where
// the system honours the manifest's request for it (Windows 10 1903 and
// later), and otherwise the system's own: Windows-1252 in the west; on
// Japanese, Chinese and Korean systems a double-byte code page (932, 936,
// 949, 950), where a lead byte and the byte after it make one character and
// that second byte may be a backslash or an ASCII letter. In UTF-8 every byte
// of a character beyond ASCII is 0x80 or above, and a character is one to
// four bytes.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat {

inline constexpr unsigned kUtf8CodePage = 65001;

// The code page the program's ANSI texts are in (GetACP).
unsigned ProgramCodePage();

// The system's own ANSI code page (the system locale's default ANSI code
// page): what programs without the UTF-8 setting use, and so the code page
// of text that such programs wrote.
unsigned SystemCodePage();

// Converts `text` from code page `from` into `out` (NUL-terminated) in code
// page `to`, whole or not at all: false when a byte sequence isn't text of
// `from`, a character has no form in `to`, or the result with its NUL
// doesn't fit `capacity` bytes. `out` may then hold anything.
bool ConvertCodePage(unsigned from, const char* text, unsigned to, char* out, std::size_t capacity);

// True for a single-byte letter of the program's code page ('A'-'Z',
// 'a'-'z', accented letters of Windows-1252; ASCII letters alone in a
// double-byte code page and in UTF-8, where no byte above 0x7F is a
// character by itself).
BOOL IsCharAlphaA(char ch);

// Whether the character at `text` (as CharNextA steps) is a letter: a
// single-byte letter as IsCharAlphaA says; in UTF-8 a character of several
// bytes that Unicode counts as a letter; never a double-byte character.
bool IsLetterCharacter(const char* text);

// Upper-cases a NUL-terminated text in place and returns it.
char* CharUpperA(char* text);

// Upper-cases one single-byte character (CharUpperA's single-character
// form); in UTF-8 only 'a'-'z' change.
char CharUpperCharA(char ch);

// True when the byte begins a two-byte character of a double-byte code page
// (never in UTF-8).
BOOL IsDBCSLeadByte(BYTE byte);

// The character after the one at `text`: two bytes on from a lead byte
// followed by another byte; in UTF-8 past a whole well-formed sequence;
// else one byte on; `text` itself at the terminating NUL.
char* CharNextA(const char* text);

}  // namespace plat
