// The installer's command line: switches in the style of other installers,
// without regard to case. Without arguments the program runs its window.
#pragma once

#include <cstddef>

namespace app {

inline constexpr std::size_t kSwitchValueSize = 400;
inline constexpr std::size_t kMaxSkips = 14;

struct CommandLine {
  bool any = false;        // at least one argument
  bool help = false;       // /?
  bool silent = false;     // /S
  bool uninstall = false;  // /UNINSTALL
  char dir[kSwitchValueSize] = {};  // /DIR=, ending with a backslash; empty when not given
  char log[kSwitchValueSize] = {};  // /LOG=; empty when not given
  const char* skips[kMaxSkips] = {};  // /SKIP=, as the components are named
  std::size_t skipCount = 0;
  // The uninstaller's temporary copy finishing the removal: the original
  // program to delete, and the maker folder to remove when it is empty.
  char cleanup[kSwitchValueSize] = {};
  char cleanupFolder[kSwitchValueSize] = {};
  // Why the line was refused (empty when it was accepted).
  char error[kSwitchValueSize + 64] = {};
};

// The arguments after the program's name (quoted or not) in a command line.
const char* SkipProgramName(const char* commandLine);

// Reads the arguments. False, with line->error set, for an unknown switch, a
// missing or unusable value, a repeated /DIR or /LOG, an unknown component,
// /DIR or /SKIP without /S or with /UNINSTALL.
bool ParseCommandLine(const char* arguments, CommandLine* line);

// The usage text that /? shows.
extern const char kUsage[];

}  // namespace app
