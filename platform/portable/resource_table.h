// The portable backend's resources: a table of (type, name, bytes) standing
// in for the program's own resource section. The build generates one table
// per program from the same payload list as the program's .rc file and links
// it in; its static registration makes it the table of the program's module.
// Tests may put a table of their own in place.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat::portable {

struct ResourceEntry {
  WORD type;
  const char* name;    // as the resource compiler stores it: in capitals
  const BYTE* bytes;   // may be null when size is 0
  DWORD size;
  // Test hooks: a resource that enumerates but that FindResourceA or
  // LoadResource then fails on.
  bool unfindable = false;
  bool unloadable = false;
};

// Makes these entries the resources of the program's module (replacing any
// table before). The entries must outlive their use; order doesn't matter:
// enumeration sorts names as the resource compiler does.
void SetResourceTable(const ResourceEntry* entries, std::size_t count);

// Registers a generated table during static initialisation.
struct ResourceTableRegistration {
  ResourceTableRegistration(const ResourceEntry* entries, std::size_t count) { SetResourceTable(entries, count); }
};

}  // namespace plat::portable
