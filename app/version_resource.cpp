#include "app/version_resource.h"

#include <cstdio>
#include <cstring>

#include "platform/resources.h"

namespace app {
namespace {

constexpr plat::WORD kVersionResourceType = 16;  // RT_VERSION
constexpr plat::WORD kVersionResourceId = 1;
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BDu;

}  // namespace

bool ProductVersionText(plat::HMODULE program, char (&text)[kVersionTextSize], unsigned* major, unsigned* minor) {
  std::snprintf(text, sizeof text, "0.0.0.0");
  *major = *minor = 0;
  plat::HRSRC found = plat::FindResourceA(program, plat::MakeIntResourceA(kVersionResourceId),
                                          plat::MakeIntResourceA(kVersionResourceType));
  if (!found) return false;
  const plat::DWORD size = plat::SizeofResource(program, found);
  const auto* bytes = static_cast<const unsigned char*>(plat::LoadResource(program, found));
  if (!bytes) return false;
  // The fixed part starts with its signature on a 4-byte boundary; the
  // product version is its fifth and sixth double word.
  for (plat::DWORD offset = 0; offset + 13 * 4 <= size; offset += 4) {
    std::uint32_t words[6];
    std::memcpy(words, bytes + offset, sizeof words);
    if (words[0] != kFixedInfoSignature) continue;
    *major = words[4] >> 16;
    *minor = words[4] & 0xFFFF;
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", words[4] >> 16, words[4] & 0xFFFF, words[5] >> 16,
                  words[5] & 0xFFFF);
    return true;
  }
  return false;
}

}  // namespace app
