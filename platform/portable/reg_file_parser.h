// Reading .reg files as the Windows registry editor writes them, into a list
// of changes that is applied only once the whole file has been read, so that
// a malformed file changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/registry_tree.h"
#include "platform/types.h"

namespace plat::portable {

struct RegChange {
  enum class Kind { CreateKey, DeleteKey, SetValue, DeleteValue };
  Kind kind = Kind::CreateKey;
  Hive hive = Hive::LocalMachine;
  KeyPath path;
  std::string name;  // value name ("" for the default value)
  DWORD type = 0;
  std::string data;  // the bytes the ANSI calls will return
};

// Reads a whole file: "Windows Registry Editor Version 5.00" (UTF-16LE with
// its byte order mark, or UTF-8 with or without one, or ANSI) or "REGEDIT4"
// (ANSI). Text becomes Windows-1252. On a malformed file returns false and
// sets *error to "FILE:LINE: what".
bool ParseRegFile(std::string_view bytes, std::string_view fileName, std::vector<RegChange>* changes,
                  std::string* error);

void ApplyRegChanges(const std::vector<RegChange>& changes, RegistryTree* tree);

}  // namespace plat::portable
