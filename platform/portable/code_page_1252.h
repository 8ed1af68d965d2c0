// Windows-1252, the ANSI code page that the portable backend stands in for:
// conversions from the Unicode encodings of .reg files and host file names,
// and the letter and upper-case tables behind the USER character calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::portable::cp1252 {

// The Unicode character of one code page byte. The five bytes that the code
// page leaves undefined stand for U+0081, U+008D, U+008F, U+0090 and U+009D,
// as Windows' table has them.
char32_t ToUnicode(unsigned char byte);

// The code page byte of a Unicode character, or '?' when it has none.
unsigned char FromUnicode(char32_t ch);

// UTF-16LE bytes to code page text, code unit by code unit; an odd last byte
// is not a character and is dropped.
std::string FromUtf16Le(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// UTF-8 to code page text; a malformed sequence becomes one '?'.
std::string FromUtf8(std::string_view bytes);

// Code page text to UTF-8 (how the portable backend names host files).
std::string ToUtf8(std::string_view text);

// IsCharAlphaA and CharUpperA of an English system.
bool IsLetter(unsigned char byte);
unsigned char ToUpper(unsigned char byte);

// The key that Windows compares names by, without regard to case: the
// Unicode character of the upper-cased byte. Sorting by it puts '_' (0x5F)
// after the letters, as the registry does.
char16_t CompareKey(unsigned char byte);

// Case-insensitive comparison of two names by CompareKey: <0, 0 or >0.
int CompareNames(std::string_view a, std::string_view b);
inline bool SameName(std::string_view a, std::string_view b) { return CompareNames(a, b) == 0; }

}  // namespace plat::portable::cp1252
