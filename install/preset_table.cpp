#include "install/preset_table.h"

#include <cstdio>
#include <cstring>

namespace install {

const PresetRow* FindPresetRow(const char* normalisedName) {
  for (const PresetRow& row : kPresetTable) {
    if (std::strstr(normalisedName, row.marker)) return &row;
  }
  return nullptr;
}

void FormatPresetValueName(const PresetRow& row, int number, char (&name)[kValueNameSize]) {
  // At least two digits, with a leading zero ("%0.2i": the precision makes
  // the zeros).
  char numberText[kValueNameSize];
  std::snprintf(numberText, sizeof numberText, "%.2i", number);
  std::snprintf(name, sizeof name, "%s%s", row.valuePrefix, numberText);
}

}  // namespace install
