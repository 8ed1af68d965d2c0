// The preset resources: a payload resource whose normalised name carries one
// of these markers is cut into fixed-size binary values for a sibling
// product, written under both the current user's and the local machine's
// root.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace install {

struct PresetRow {
  const char* marker;       // found anywhere in the normalised name
  const char* valuePrefix;  // value k is named prefix + k as "%0.2i"
  int count;
  plat::DWORD bytesPerValue;
  const char* keyPath;  // under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE

  // The bytes the resource must hold at least.
  plat::DWORD RequiredSize() const { return static_cast<plat::DWORD>(count) * bytesPerValue; }
};

inline constexpr PresetRow kPresetTable[] = {
    {"PresetsSketchesbin", "Portrait", 12, 64, "Software\\Quillmar\\Penumbrix"},
    {"PresetsBouquetsbin", "Bouquet", 16, 128, "Software\\Quillmar\\Ornalux"},
    {"PresetsPatternsbin", "Patterns", 12, 128, "Software\\Quillmar\\Ornalux"},
};

// The first row whose marker the name contains (rows in table order), or
// null.
const PresetRow* FindPresetRow(const char* normalisedName);

// Value names hold up to 19 characters.
inline constexpr std::size_t kValueNameSize = 20;

// The name of value `number` (1-based): "Portrait01". A prefix and number
// that don't fit are cut to the buffer.
void FormatPresetValueName(const PresetRow& row, int number, char (&name)[kValueNameSize]);

}  // namespace install
