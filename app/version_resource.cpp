#include "app/version_resource.h"

#include <cstdio>
#include <cstring>

#include "platform/resources.h"

namespace app {
namespace {

constexpr plat::WORD kVersionResourceType = 16;  // RT_VERSION
constexpr plat::WORD kVersionResourceId = 1;
// VS_VERSIONINFO: its length, the length of its fixed part, its type and the
// key L"VS_VERSION_INFO"; the fixed part follows on a 4-byte boundary.
constexpr plat::DWORD kFixedInfoOffset = 40;
constexpr plat::WORD kFixedInfoSize = 52;

}  // namespace

bool ProductVersionText(plat::HMODULE program, char (&text)[kVersionTextSize], unsigned* major, unsigned* minor) {
  std::snprintf(text, sizeof text, "0.0.0.0");
  *major = *minor = 0;
  plat::HRSRC found = plat::FindResourceA(program, plat::MakeIntResourceA(kVersionResourceId),
                                          plat::MakeIntResourceA(kVersionResourceType));
  if (!found) return false;
  const plat::DWORD size = plat::SizeofResource(program, found);
  const auto* bytes = static_cast<const unsigned char*>(plat::LoadResource(program, found));
  if (!bytes || size < kFixedInfoOffset + kFixedInfoSize) return false;
  plat::WORD fixedSize = 0;
  std::memcpy(&fixedSize, bytes + 2, sizeof fixedSize);
  if (fixedSize != kFixedInfoSize) return false;
  // The product version is the fixed part's fifth and sixth double word.
  std::uint32_t words[6];
  std::memcpy(words, bytes + kFixedInfoOffset, sizeof words);
  *major = words[4] >> 16;
  *minor = words[4] & 0xFFFF;
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", words[4] >> 16, words[4] & 0xFFFF, words[5] >> 16,
                words[5] & 0xFFFF);
  return true;
}

}  // namespace app
