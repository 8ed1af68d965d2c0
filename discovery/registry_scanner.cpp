#include "discovery/registry_scanner.h"

#include <cstring>

#include "discovery/candidate_list.h"
#include "discovery/found_by.h"
#include "discovery/location_machines.h"
#include "discovery/path_text.h"
#include "discovery/registry_reads.h"
#include "platform/registry_view.h"

namespace discovery {
namespace {

// A word found at a character of the text (never from a second byte on).
bool Contains(const char* text, const char* word) { return FindText(const_cast<char*>(text), word) != nullptr; }

// start = [prefix] branch "\" vendor, when it fits.
bool BuildStartKeyPath(char* start, std::size_t capacity, const char* prefix, const SearchSpec& search) {
  start[0] = '\0';
  if (!CopyText(start, capacity, prefix)) return false;
  const std::size_t length = std::strlen(start);
  if (!JoinPath(start + length, capacity - length, search.vendor, search.branch)) return false;
  return true;
}

}  // namespace

void RegistryScanner::Scan(const SearchSpec& search) {
  search_ = &search;
  char start[kPathBufferSize];
  if (BuildStartKeyPath(start, sizeof start, "", search)) {
    {
      const CurrentUserSource userKeys;
      WalkPass(plat::HKEY_CURRENT_USER, plat::RegistryView::Default, "HKCU", start);
    }
    for (const plat::RegistryView view : plat::ProgramRegistryViews()) {
      WalkPass(plat::HKEY_LOCAL_MACHINE, view, "HKLM", start);
    }
  }
  if (BuildStartKeyPath(start, sizeof start, ".default\\", search)) {
    WalkPass(plat::HKEY_USERS, plat::RegistryView::Default, "HKU", start);
  }
  search_ = nullptr;
}

void RegistryScanner::WalkPass(plat::HKEY root, plat::RegistryView view, const char* rootName,
                               const char* startKeyPath) {
  const plat::DWORD viewAccess = plat::ViewAccess(view);
  finding_ = Finding{};
  GuessMachinesFromView(view, &finding_);
  DescribeKey(foundBy_, "registry walk of", rootName, startKeyPath, view);
  finding_.foundBy = foundBy_;
  CopyText(keyPath_, sizeof keyPath_, startKeyPath);
  std::int32_t resume = 0;
  for (;;) {
    while (EnumStringValue(root, keyPath_, valueName_, valueData_, viewAccess) == plat::ERROR_SUCCESS) ExamineValue();

    // The next subkey to enter: below this key, else the next sibling of the
    // nearest level that has one. A subkey that would be one level too deep,
    // or whose path would not fit, is passed over for its next sibling.
    for (;;) {
      if (EnumSubkeyName(root, keyPath_, static_cast<plat::DWORD>(resume), subkeyName_, viewAccess) == plat::ERROR_SUCCESS) {
        if (stack_.Push(keyPath_, sizeof keyPath_, subkeyName_, &resume)) break;
        ++resume;
        continue;
      }
      const std::int32_t popped = stack_.Pop(keyPath_);
      if (popped < 0) return;
      resume = popped + 1;
    }
  }
}

void RegistryScanner::ExamineValue() {
  // Only plain string values count; others arrive empty.
  if (valueData_[0] == '\0') return;
  StripLeadingNonLetters(valueData_);
  if (valueData_[0] == '\0' || valueData_[1] != ':') return;

  char keyPath[kPathBufferSize];
  char valueName[kPathBufferSize];
  CopyLowerCaseAscii(keyPath_, keyPath, sizeof keyPath);
  CopyLowerCaseAscii(valueName_, valueName, sizeof valueName);
  if (!Contains(keyPath, search_->pattern)) return;

  const bool accepted = Contains(keyPath, "plug") || Contains(valueName, "plug") ||
                        Contains(valueName, "directory1") || Contains(valueName, "directory2") ||
                        Contains(valueName, "directory3");
  if (!accepted) {
    if (!search_->valueFilter || !Contains(valueName, search_->valueFilter)) return;
    if (search_->suffix) {
      const std::size_t length = std::strlen(valueData_);
      // A suffix that would not fit the buffer drops the value.
      if (!CopyText(valueData_ + length, sizeof valueData_ - length, search_->suffix)) return;
    }
  }
  AddCandidate(valueData_, sizeof valueData_, finding_);
}

void Scan(const SearchSpec& search) {
  RegistryScanner scanner;
  scanner.Scan(search);
}

void RunVendorSearches() {
  for (const SearchSpec& search : kVendorSearches) Scan(search);
}

}  // namespace discovery
