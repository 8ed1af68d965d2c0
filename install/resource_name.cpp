#include "install/resource_name.h"

#include <cstring>

#include "platform/text.h"

namespace install {
namespace {

// Lower-cases A to Z only, as the C library's string lower-casing does.
void LowerAsciiLetters(char* text) {
  for (char* p = text; *p; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  }
}

void Upper(char* ch) {
  if (*ch) *ch = plat::CharUpperCharA(*ch);
}

// Removes `count` characters at `at`, moving the rest (and the NUL) left.
void RemoveAt(char* text, std::size_t at, std::size_t count) {
  std::memmove(text + at, text + at + count, std::strlen(text + at + count) + 1);
}

// Characters after which the next one keeps its case.
bool KeepsNextCase(char ch) { return plat::IsCharAlphaA(ch) || ch == '\'' || ch == '.' || ch == '8'; }

}  // namespace

char* NormaliseResourceName(char* text) {
  LowerAsciiLetters(text);
  Upper(&text[0]);  // on an empty text, the NUL stays a NUL
  // The length is measured again at every step: removals shorten the text.
  for (std::size_t i = 0; i + 1 < std::strlen(text); ++i) {
    if (text[i] == '_' && text[i + 1] == '_') {
      RemoveAt(text, i, 2);
      // Two trailing underscores leave nothing at i: the text ends here.
      if (text[i] == '\0') break;
      Upper(&text[i]);
    }
    if (text[i] == '_') text[i] = ' ';
    if (text[i] == ':') {
      RemoveAt(text, i, 1);
      continue;
    }
    if (!KeepsNextCase(text[i])) Upper(&text[i + 1]);
  }
  return text;
}

}  // namespace install
