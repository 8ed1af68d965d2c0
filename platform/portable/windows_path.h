// Windows path text brought into the form Windows resolves, before anything
// is looked up: separators, "." and "..", trailing dots and spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::portable {

struct WindowsPath {
  char drive = 'C';                // upper case
  std::vector<std::string> names;  // the components below the drive's root
  bool folderOnly = false;         // written with a trailing separator

  // "C:\a\b" ("C:\" for the root).
  std::string Text() const;
};

// Normalises a path as Windows does before it looks anything up:
// - '/' is a separator too, and runs of separators count as one;
// - "." is dropped and ".." drops the name before it (never above the root),
//   by the text alone, whether those names exist or not;
// - a name followed by a separator loses one trailing dot;
// - the last name loses all its trailing dots and spaces (unless a separator
//   follows it), and disappears if nothing is left.
// A path without a drive is taken relative to currentDirectory (a normalised
// "X:\..." text, or empty when there is none); "X:name" is relative to the
// current directory when that is on drive X, else to X's root. False for a
// path that can't be resolved so (UNC names, no current directory, a drive
// that isn't a letter).
bool NormaliseWindowsPath(std::string_view path, std::string_view currentDirectory, WindowsPath* result);

// False for a name that Windows forbids: one with <>:"/\|?* or a control
// character, and "." or "..". Such a name never exists.
bool IsValidFileName(std::string_view name);

}  // namespace plat::portable
