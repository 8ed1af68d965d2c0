// The walk over an editor vendor's registry branch: every string value on
// the way that looks like a plug-in folder goes to AddCandidate.
#pragma once

#include <cstdint>

#include "discovery/candidate_list.h"
#include "discovery/key_path_stack.h"
#include "discovery/path_buffer.h"
#include "platform/registry_view.h"
#include "platform/types.h"

namespace discovery {

// One search: the branch and vendor that make the start key, the text that
// the lower-cased key path must contain, and the optional value-name filter
// and suffix for values that no other rule accepts.
struct SearchSpec {
  const char* branch;
  const char* vendor;
  const char* pattern;
  const char* valueFilter;  // null: absent
  const char* suffix;       // null: absent
};

class RegistryScanner {
 public:
  // Walks branch\vendor under HKEY_CURRENT_USER, then HKEY_LOCAL_MACHINE
  // in the program's own registry view and, on 64-bit Windows, once more in
  // the other view, then HKEY_USERS\.default; each depth first: a key's
  // values before its subkeys, subkeys in the registry's index order. The
  // user keys are shared by both views and are read once.
  void Scan(const SearchSpec& search);

 private:
  void WalkPass(plat::HKEY root, plat::RegistryView view, const char* rootName, const char* startKeyPath);
  void ExamineValue();

  const SearchSpec* search_ = nullptr;
  Finding finding_;                        // of the pass under way
  char foundBy_[kFoundByCapacity] = {};
  KeyPathStack stack_;
  char keyPath_[kPathBufferSize] = {};
  char valueName_[kPathBufferSize] = {};
  char valueData_[kPathBufferSize] = {};
  char subkeyName_[kPathBufferSize] = {};
};

// Runs one search with a scanner of its own.
void Scan(const SearchSpec& search);

// The five vendor searches, in the order they run.
inline constexpr SearchSpec kVendorSearches[] = {
    {"software", "quillmar", "", nullptr, nullptr},
    {"software", "adobe", "photoshop", nullptr, nullptr},
    {"software", "corel", "paint", nullptr, nullptr},
    {"software", "jasc", "paint", nullptr, nullptr},
    {"software", "xara", "xarax", nullptr, nullptr},
};

// The five searches, in order.
void RunVendorSearches();

}  // namespace discovery
