// UTF-8 sequences as both backends step through them when the program's code
// page is UTF-8: a well-formed sequence (no overlong form, no surrogate,
// nothing above U+10FFFF) is one character; any other byte stands alone.
#pragma once

#include <cstddef>

namespace plat {

// The length (1 to 4) of the well-formed sequence at `text` with its
// character in *ch, or 0 when `text` begins with none (a NUL included).
std::size_t Utf8Sequence(const char* text, char32_t* ch);

}  // namespace plat
