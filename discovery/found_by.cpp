#include "discovery/found_by.h"

#include <cstdio>

#include "discovery/path_text.h"

namespace discovery {

void DescribeKey(char (&text)[kFoundByCapacity], const char* search, const char* root, const char* keyPath,
                 plat::RegistryView view) {
  const char* viewName = plat::ViewName(view);
  const bool viewNamed = *viewName != '\0';
  char whole[kFoundByCapacity + kPathBufferSize];
  std::snprintf(whole, sizeof whole, "%s %s\\%s%s%s%s", search, root, keyPath, viewNamed ? " (" : "", viewName,
                viewNamed ? ")" : "");
  // A key path in a double-byte code page is cut between characters.
  CutToFit(whole, sizeof text - 1);
  CopyText(text, sizeof text, whole);
}

}  // namespace discovery
