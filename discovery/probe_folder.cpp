#include "discovery/probe_folder.h"

#include <cstring>

#include "discovery/path_text.h"
#include "platform/files.h"
#include "platform/text.h"

namespace discovery {
namespace {

constexpr std::size_t kShortestTried = 4;

// "X:\" or "X:/": a path that SetCurrentDirectoryA resolves without looking
// at the current directory.
bool IsAbsoluteDrivePath(const char* text) {
  return plat::IsCharAlphaA(text[0]) && text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

// Nothing but separators after "X:": the drive root, however many there are.
bool NamesDriveRoot(const char* text) {
  for (const char* p = text + 2; *p != '\0'; ++p) {
    if (*p != '\\' && *p != '/') return false;
  }
  return true;
}

// A last part of dots alone ("." or "..", or more that Windows drops): a
// step to the folder itself or above it, not a name.
bool EndsWithDotsOnly(char* text) {
  const char* part = LastPart(text);
  return *part != '\0' && std::strspn(part, ".") == std::strlen(part);
}

}  // namespace

bool ProbeFolder(char* text) {
  // Windows reads a slash as a backslash: written as one, the probe's and the
  // list's rules about backslashes hold for it too.
  for (char* p = text; *p != '\0'; p = plat::CharNextA(p)) {
    if (*p == '/') *p = '\\';
  }
  if (EndsWithBackslash(text)) *LastCharacter(text) = '\0';
  if (!IsAbsoluteDrivePath(text)) return false;
  // Drops one character at a time until a folder exists, but never past a
  // backslash: at most the last path component goes.
  while (std::strlen(text) >= kShortestTried) {
    // Entering the folder is the test: unlike asking whether the name
    // exists, it fails for a file of that name. The current directory is
    // left at the folder found; nothing afterwards uses it (every path is
    // built from a drive letter), and start-up took the current folder out
    // of the DLL search, so a folder named by the registry can't plant a DLL.
    // Dots alone end the probe: the text names no folder of its own.
    if (EndsWithDotsOnly(text)) return false;
    if (plat::SetCurrentDirectoryA(text)) {
      // Windows entered the folder without the spaces and dots that end the
      // text ("C:\Ed\plugin. " is C:\Ed\plugin, "C:\Ed\ " is C:\Ed\): the
      // text says which folder that is, so a separator added after it names
      // it too. What is left of "C:\ ." or "C:\\ " is the drive root, which
      // is never accepted.
      DropTrailingSpacesAndDots(text);
      return !NamesDriveRoot(text);
    }
    if (EndsWithBackslash(text)) return false;
    *LastCharacter(text) = '\0';
  }
  return false;
}

}  // namespace discovery
