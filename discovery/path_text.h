// Path text rules shared by the discovery steps. Texts are NUL-terminated
// ANSI strings, changed in place in the caller's buffer. Operations that
// lengthen a text take the buffer's capacity (NUL included) and never write
// past it. Every rule steps through the text by character of the ANSI code
// page: in a double-byte code page the second byte of a character may be a
// backslash or an ASCII letter, and is never taken for one; "character"
// below means such a character, and only single-byte letters change case.
#pragma once

#include <cstddef>

namespace discovery {

// Drops everything in front of the first letter. The first character always
// goes unless it is a letter; a text longer than 390 bytes that doesn't
// begin with a letter is first cut to at most 390 (never inside a
// character). Returns the text.
char* StripLeadingNonLetters(char* text);

// Ends the text right after the last occurrence of `ch` among its second to
// next-to-last characters; without one the text stays. Returns the text.
char* CutAfterLast(char* text, char ch);

// Copies `base` (when given) into `destination`, makes sure it ends with a
// backslash and appends `name`. When the result would not fit `capacity`
// bytes the destination is left as it was and null is returned; otherwise
// the destination.
char* JoinPath(char* destination, std::size_t capacity, const char* name, const char* base);

// Ends the text after at most `length` bytes, never inside a character.
void CutToFit(char* text, std::size_t length);

// The start of the text's last character, or null for an empty text.
char* LastCharacter(char* text);

// Whether the last character is a backslash (not the second byte of one).
bool EndsWithBackslash(const char* text);

// The start of the text's last part: the character after its last backslash
// or slash, or the text itself when it has neither.
char* LastPart(char* text);

// Drops the spaces and dots at the end of the text, as Windows drops them from
// the last part of a path before it looks the path up. A separator stops it.
void DropTrailingSpacesAndDots(char* text);

// The first occurrence of `word` that begins at a character of `text`, or
// null.
char* FindText(char* text, const char* word);

// Appends a backslash unless the text ends with one. A text that has no room
// for it stays as it was and null is returned; otherwise the text.
char* EnsureTrailingBackslash(char* text, std::size_t capacity);

// The one capitalised form of folder texts: ASCII letters lower case, except
// the first character and every ASCII letter that follows a non-letter,
// which are upper case.
void CapitaliseWords(char* text);

// Changes the single-byte 'A' to 'Z' to lower case; every other byte stays.
void LowerCaseAscii(char* text);

// A lower-cased copy of `text` in `out` (cut to fit `capacity`, never inside
// a character).
void CopyLowerCaseAscii(const char* text, char* out, std::size_t capacity);

// Whether two texts are the same but for the case of single-byte 'A' to 'Z'
// (the second byte of a character is compared as it is).
bool SameTextIgnoringAsciiCase(const char* a, const char* b);

// Whether a folder text names its folder plainly: no control character
// (below 0x20, or DEL) and no component made of dots alone (".", ".."),
// backslash and slash both separating components. Such a text is never
// offered nor recorded: a dot-dot climbs out of the folder it seems to name,
// and a tab or line break can't stand in a one-line record.
bool IsPlainFolderText(const char* text);

// Copies `text` into `destination` when it fits `capacity` bytes with its
// NUL; false (destination untouched) otherwise.
bool CopyText(char* destination, std::size_t capacity, const char* text);

}  // namespace discovery
