#include "platform/portable/code_page_1252.h"

#include <array>

namespace plat::portable::cp1252 {
namespace {

// Bytes 0x80-0x9F; every other byte is the Unicode character of its value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AppendUtf8(std::string* out, char32_t ch) {
  if (ch < 0x80) {
    *out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    *out += static_cast<char>(0xC0 | (ch >> 6));
    *out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    *out += static_cast<char>(0xE0 | (ch >> 12));
    *out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Decodes one UTF-8 sequence at bytes[*pos]; advances *pos. Returns false
// (having advanced by one byte) for a malformed sequence.
bool DecodeUtf8(std::string_view bytes, std::size_t* pos, char32_t* ch) {
  const auto lead = static_cast<unsigned char>(bytes[*pos]);
  ++*pos;
  int more = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    *ch = lead;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  if (bytes.size() - *pos < static_cast<std::size_t>(more)) return false;
  for (int i = 0; i < more; ++i) {
    const auto next = static_cast<unsigned char>(bytes[*pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *pos += more;
  *ch = value;
  return true;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

unsigned char FromUnicode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == ch) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

std::string FromUtf16Le(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    text += static_cast<char>(FromUnicode(unit));
  }
  return text;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  char32_t ch = 0;
  while (pos < bytes.size()) {
    if (!DecodeUtf8(bytes, &pos, &ch)) return false;
  }
  return true;
}

std::string FromUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t ch = 0;
    text += DecodeUtf8(bytes, &pos, &ch) ? static_cast<char>(FromUnicode(ch)) : '?';
  }
  return text;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char byte : text) AppendUtf8(&out, ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

bool IsLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  switch (byte) {
    case 0x83:  // f with hook
    case 0x88:  // modifier letter circumflex: a letter to Windows' character types
    case 0x8A: case 0x8C: case 0x8E:  // S, OE, Z with caron / ligature
    case 0x9A: case 0x9C: case 0x9E: case 0x9F:  // their small forms, Y diaeresis
    case 0xAA: case 0xB5: case 0xBA:  // ordinal indicators, micro sign
      return true;
    default:
      return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;  // minus the multiplication and division signs
  }
}

unsigned char ToUpper(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 0x20;
  switch (byte) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;  // y diaeresis: its capital is 0x9F in this code page
    default: break;
  }
  // Sharp s (0xDF), micro sign and the ordinal indicators have no capital here.
  if (byte >= 0xE0 && byte != 0xF7) return byte - 0x20;
  return byte;
}

char16_t CompareKey(unsigned char byte) { return static_cast<char16_t>(ToUnicode(ToUpper(byte))); }

int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t left = CompareKey(static_cast<unsigned char>(a[i]));
    const char16_t right = CompareKey(static_cast<unsigned char>(b[i]));
    if (left != right) return left < right ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace plat::portable::cp1252
