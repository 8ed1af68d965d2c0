// The program's resources from the table the build links in (see
// resource_table.h), enumerated and found as Windows does.
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/portable/code_page_1252.h"
#include "platform/portable/last_error.h"
#include "platform/portable/resource_table.h"
#include "platform/trace_record.h"

namespace plat {

// The one module of the process: the program itself.
struct Module {};

// A resource as the table holds it: the name in capitals.
struct ResourceInfo {
  WORD type;
  bool numbered;
  WORD id;
  std::string name;
  const BYTE* bytes;
  DWORD size;
  bool unfindable;
  bool unloadable;
};

namespace {

constexpr DWORD kModuleNotFound = 126;           // ERROR_MOD_NOT_FOUND
constexpr DWORD kResourceDataNotFound = 1812;    // ERROR_RESOURCE_DATA_NOT_FOUND
constexpr DWORD kResourceTypeNotFound = 1813;    // ERROR_RESOURCE_TYPE_NOT_FOUND
constexpr DWORD kResourceNameNotFound = 1814;    // ERROR_RESOURCE_NAME_NOT_FOUND
constexpr DWORD kResourceEnumUserStop = 15106;   // ERROR_RESOURCE_ENUM_USER_STOP

Module g_program;

std::vector<ResourceInfo>& Table() {
  static std::vector<ResourceInfo> table;
  return table;
}

// The resource compiler stores names upper-cased (ASCII letters).
std::string Capitals(const char* name) {
  std::string text = name;
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

// Names sort by their UTF-16 code units, as the table stores them; numbered
// resources follow the named ones, by number.
bool StoredBefore(const ResourceInfo& a, const ResourceInfo& b) {
  if (a.type != b.type) return a.type < b.type;
  if (a.numbered != b.numbered) return !a.numbered;
  if (a.numbered) return a.id < b.id;
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
    return portable::cp1252::ToUnicode(static_cast<unsigned char>(x)) <
           portable::cp1252::ToUnicode(static_cast<unsigned char>(y));
  });
}

// A type or name given as a number (MAKEINTRESOURCE or "#123"): true with
// *id set. Text that isn't "#" followed by digits is a name.
enum class NameForm { Number, Text, Invalid };
NameForm Classify(const char* name, WORD* id) {
  if (IsIntResource(name)) {
    *id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    return NameForm::Number;
  }
  if (name[0] != '#') return NameForm::Text;
  unsigned long value = 0;
  const char* digit = name + 1;
  if (!*digit) return NameForm::Invalid;
  for (; *digit; ++digit) {
    if (*digit < '0' || *digit > '9') return NameForm::Invalid;
    value = value * 10 + static_cast<unsigned long>(*digit - '0');
    if (value > 0xFFFF) return NameForm::Invalid;
  }
  *id = static_cast<WORD>(value);
  return NameForm::Number;
}

// Resource types here are all numbered.
bool TypeId(const char* type, WORD* id) { return Classify(type, id) == NameForm::Number; }

bool IsProgram(HMODULE module) { return module == &g_program; }

bool IsTableEntry(HRSRC resource) {
  const auto& table = Table();
  return !table.empty() && resource >= table.data() && resource < table.data() + table.size();
}

std::string Describe(const char* name) {
  if (!IsIntResource(name)) return name;
  std::string text = "#";
  text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return text;
}

}  // namespace

HMODULE GetModuleHandleA(const char* moduleName) {
  PLAT_TRACE("GetModuleHandleA", .Text(moduleName));
  if (moduleName) {
    portable::SetLastError(kModuleNotFound);
    return nullptr;
  }
  return &g_program;
}

BOOL EnumResourceNamesA(HMODULE module, const char* type, ENUMRESNAMEPROCA enumFunc, LONG_PTR param) {
  PLAT_TRACE("EnumResourceNamesA", .Text(Describe(type).c_str()));
  WORD typeId = 0;
  if (!IsProgram(module)) {
    portable::SetLastError(kResourceDataNotFound);
    return kFalse;
  }
  // A snapshot, so that the routine may do anything with the table.
  std::vector<ResourceInfo> names;
  if (TypeId(type, &typeId)) {
    for (const ResourceInfo& entry : Table()) {
      if (entry.type == typeId) names.push_back(entry);
    }
  }
  if (names.empty()) {
    portable::SetLastError(kResourceTypeNotFound);
    return kFalse;
  }
  for (const ResourceInfo& entry : names) {
    // The routine gets a copy of the name of its own, as from Windows.
    std::string copy = entry.name;
    char* name = entry.numbered ? const_cast<char*>(MakeIntResourceA(entry.id)) : copy.data();
    if (!enumFunc(module, type, name, param)) {
      portable::SetLastError(kResourceEnumUserStop);
      return kFalse;
    }
  }
  return kTrue;
}

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
  PLAT_TRACE("FindResourceA", .Text(Describe(name).c_str()).Text(Describe(type).c_str()));
  WORD typeId = 0;
  WORD id = 0;
  const NameForm form = name ? Classify(name, &id) : NameForm::Invalid;
  if (!IsProgram(module) || !type || !TypeId(type, &typeId) || form == NameForm::Invalid) {
    portable::SetLastError(kResourceDataNotFound);
    return nullptr;
  }
  for (ResourceInfo& entry : Table()) {
    if (entry.type != typeId || entry.unfindable) continue;
    const bool match = form == NameForm::Number ? entry.numbered && entry.id == id
                                                : !entry.numbered && portable::cp1252::SameName(entry.name, name);
    if (match) return &entry;
  }
  portable::SetLastError(kResourceNameNotFound);
  return nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  PLAT_TRACE("SizeofResource");
  if (!IsProgram(module) || !IsTableEntry(resource)) {
    portable::SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return resource->size;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  PLAT_TRACE("LoadResource");
  if (!IsProgram(module) || !IsTableEntry(resource) || resource->unloadable) {
    portable::SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // A resource of size 0 still has an address, as in a real image.
  static const BYTE kNoBytes[1] = {0};
  return resource->bytes ? resource->bytes : kNoBytes;
}

namespace portable {

void SetResourceTable(const ResourceEntry* entries, std::size_t count) {
  std::vector<ResourceInfo> table;
  table.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ResourceEntry& entry = entries[i];
    ResourceInfo info{entry.type, false, 0, "", entry.bytes, entry.size, entry.unfindable, entry.unloadable};
    if (IsIntResource(entry.name)) {
      info.numbered = true;
      info.id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(entry.name));
    } else {
      info.name = Capitals(entry.name);
    }
    table.push_back(std::move(info));
  }
  std::stable_sort(table.begin(), table.end(), StoredBefore);
  Table() = std::move(table);
}

}  // namespace portable
}  // namespace plat
