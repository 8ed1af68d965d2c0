// Path text rules shared by the discovery steps. Texts are NUL-terminated
// ANSI byte strings, changed in place in the caller's buffer. Operations that
// lengthen a text take the buffer's capacity (NUL included) and never write
// past it.
#pragma once

#include <cstddef>

namespace discovery {

// Drops everything in front of the first letter. The first character always
// goes unless it is a letter; a text longer than 390 characters that doesn't
// begin with a letter is first cut to 390. Returns the text.
char* StripLeadingNonLetters(char* text);

// Ends the text right after the last occurrence of `ch` among its second to
// next-to-last characters; without one the text stays. Returns the text.
char* CutAfterLast(char* text, char ch);

// Copies `base` (when given) into `destination`, makes sure it ends with a
// backslash and appends `name`. When the result would not fit `capacity`
// bytes the destination is left as it was and null is returned; otherwise
// the destination.
char* JoinPath(char* destination, std::size_t capacity, const char* name, const char* base);

// Appends a backslash unless the text ends with one. A text that has no room
// for it stays as it was and null is returned; otherwise the text.
char* EnsureTrailingBackslash(char* text, std::size_t capacity);

// The one capitalised form of folder texts: ASCII letters lower case, except
// the first character and every ASCII letter that follows a non-letter,
// which are upper case.
void CapitaliseWords(char* text);

// Changes 'A' to 'Z' to lower case; every other byte stays.
void LowerCaseAscii(char* text);

// A lower-cased copy of `text` in `out` (cut to fit `capacity`).
void CopyLowerCaseAscii(const char* text, char* out, std::size_t capacity);

// Copies `text` into `destination` when it fits `capacity` bytes with its
// NUL; false (destination untouched) otherwise.
bool CopyText(char* destination, std::size_t capacity, const char* text);

}  // namespace discovery
