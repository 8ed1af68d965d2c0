#include "app/command_line.h"

#include <cstdio>
#include <cstring>

#include "app/components.h"
#include "discovery/path_text.h"

namespace app {

const char kUsage[] =
    "Usage: installer [/S] [/DIR=\"folder\"] [/SKIP=component]... [/LOG=\"file\"]\n"
    "       installer /UNINSTALL [/S] [/LOG=\"file\"]\n"
    "\n"
    "  /S            install without a window: into /DIR, else into the first\n"
    "                folder found; with /UNINSTALL, remove without asking\n"
    "  /DIR=folder   the plug-in folder to install into (with /S)\n"
    "  /SKIP=name    leave out a component (with /S; Stonecarve)\n"
    "  /LOG=file     write a log of what was done (UTF-8)\n"
    "  /UNINSTALL    remove what the installations wrote\n"
    "  /?            show this text\n"
    "\n"
    "Exit status: 0 done, 1 done with failures, 2 bad command line,\n"
    "3 no target folder, 4 another installer is running,\n"
    "5 no plug-in built for the folder's editor.\n";

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (Lower(*a) != Lower(*b)) return false;
  }
  return *a == *b;
}

// Reads one argument into token, quotes removed (a quote starts or ends a
// run in which blanks belong to the argument), and moves past it. False
// when it doesn't fit (token then holds its start).
bool NextToken(const char** cursor, char (&token)[kSwitchValueSize + 32]) {
  std::size_t length = 0;
  bool quoted = false;
  bool fits = true;
  const char* p = *cursor;
  for (; *p && (quoted || !IsBlank(*p)); ++p) {
    if (*p == '"') {
      quoted = !quoted;
    } else if (length + 1 < sizeof token) {
      token[length++] = *p;
    } else {
      fits = false;
    }
  }
  token[length] = '\0';
  *cursor = p;
  return fits;
}

bool Refuse(CommandLine* line, const char* what, const char* argument) {
  std::snprintf(line->error, sizeof line->error, "%s: %s", what, argument);
  return false;
}

// "/NAME=value": the value when the switch is NAME (in any case), else null.
const char* SwitchValue(const char* token, const char* name) {
  const std::size_t nameLength = std::strlen(name);
  if (token[0] != '/' || std::strlen(token) <= nameLength + 1 || token[nameLength + 1] != '=') return nullptr;
  for (std::size_t i = 0; i < nameLength; ++i) {
    if (Lower(token[i + 1]) != Lower(name[i])) return nullptr;
  }
  return token + nameLength + 2;
}

// A value switch given as "/NAME" or "/NAME=": its value is missing.
bool IsValueSwitchWithoutValue(const char* token) {
  static constexpr const char* kValueSwitches[] = {"/DIR", "/SKIP", "/LOG", "/CLEANUP", "/CLEANUPDIR"};
  for (const char* name : kValueSwitches) {
    char withEquals[16];
    std::snprintf(withEquals, sizeof withEquals, "%s=", name);
    if (SameText(token, name) || SameText(token, withEquals)) return true;
  }
  return false;
}

bool CopyValue(const char* value, char (&target)[kSwitchValueSize]) {
  const std::size_t length = std::strlen(value);
  if (length >= sizeof target) return false;
  std::memcpy(target, value, length + 1);
  return true;
}

// A folder from the drive's root ("C:\...") or a network share ("\\server\...").
bool IsAbsoluteFolder(const char* path) {
  const bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
                     path[2] == '\\';
  const bool share = path[0] == '\\' && path[1] == '\\' && path[2] != '\0' && path[2] != '\\';
  return drive || share;
}

bool TakeDir(const char* value, CommandLine* line) {
  if (line->dir[0]) return Refuse(line, "/DIR given twice", value);
  if (!IsAbsoluteFolder(value)) return Refuse(line, "/DIR needs a full path", value);
  if (!discovery::IsPlainFolderText(value)) {
    return Refuse(line, "/DIR must name its folder without . or .. and control characters", value);
  }
  const std::size_t length = std::strlen(value);
  const bool needsBackslash = value[length - 1] != '\\';
  if (length + (needsBackslash ? 1 : 0) >= sizeof line->dir) return Refuse(line, "/DIR is too long", value);
  std::memcpy(line->dir, value, length + 1);
  if (needsBackslash) {
    line->dir[length] = '\\';
    line->dir[length + 1] = '\0';
  }
  return true;
}

bool TakeSkip(const char* value, CommandLine* line) {
  for (const char* component : kComponentNames) {
    if (!SameText(value, component)) continue;
    for (std::size_t i = 0; i < line->skipCount; ++i) {
      if (line->skips[i] == component) return true;
    }
    if (line->skipCount == kMaxSkips) return Refuse(line, "too many /SKIP", value);
    line->skips[line->skipCount++] = component;
    return true;
  }
  return Refuse(line, "no such component", value);
}

bool TakeToken(const char* token, CommandLine* line) {
  if (SameText(token, "/?")) {
    line->help = true;
  } else if (SameText(token, "/S")) {
    line->silent = true;
  } else if (SameText(token, "/UNINSTALL")) {
    line->uninstall = true;
  } else if (IsValueSwitchWithoutValue(token)) {
    return Refuse(line, "a value is missing", token);
  } else if (const char* dir = SwitchValue(token, "DIR")) {
    return TakeDir(dir, line);
  } else if (const char* skip = SwitchValue(token, "SKIP")) {
    return TakeSkip(skip, line);
  } else if (const char* log = SwitchValue(token, "LOG")) {
    if (line->log[0]) return Refuse(line, "/LOG given twice", log);
    if (!CopyValue(log, line->log)) return Refuse(line, "/LOG is too long", log);
  } else if (const char* folder = SwitchValue(token, "CLEANUPDIR")) {
    if (!CopyValue(folder, line->cleanupFolder)) return Refuse(line, "too long", token);
  } else if (const char* program = SwitchValue(token, "CLEANUP")) {
    if (!CopyValue(program, line->cleanup)) return Refuse(line, "too long", token);
  } else {
    return Refuse(line, "unknown argument", token);
  }
  return true;
}

}  // namespace

const char* SkipProgramName(const char* commandLine) {
  const char* p = commandLine;
  while (IsBlank(*p)) ++p;
  bool quoted = false;
  for (; *p && (quoted || !IsBlank(*p)); ++p) {
    if (*p == '"') quoted = !quoted;
  }
  while (IsBlank(*p)) ++p;
  return p;
}

bool ParseCommandLine(const char* arguments, CommandLine* line) {
  *line = CommandLine{};
  const char* cursor = arguments;
  bool refused = false;
  for (;;) {
    while (IsBlank(*cursor)) ++cursor;
    if (!*cursor) break;
    line->any = true;
    char token[kSwitchValueSize + 32];
    const bool fits = NextToken(&cursor, token);
    if (refused) {
      // After a refusal only /S still counts: it keeps the refusal silent.
      if (fits && SameText(token, "/S")) line->silent = true;
      continue;
    }
    if (!fits) {
      token[40] = '\0';
      refused = !Refuse(line, "argument too long", token);
    } else {
      refused = !TakeToken(token, line);
    }
  }
  if (refused) return false;
  if (line->help) return true;
  if (line->cleanup[0] || line->cleanupFolder[0]) {
    if (!line->cleanup[0] || line->silent || line->uninstall || line->dir[0] || line->skipCount || line->log[0]) {
      return Refuse(line, "/CLEANUP", "stands alone");
    }
    return true;
  }
  if (line->uninstall && (line->dir[0] || line->skipCount)) return Refuse(line, "/UNINSTALL", "takes no /DIR or /SKIP");
  if (!line->silent && !line->uninstall && (line->dir[0] || line->skipCount)) {
    return Refuse(line, "/DIR and /SKIP", "need /S");
  }
  return true;
}

}  // namespace app
