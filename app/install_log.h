// The installation log: a plain UTF-8 text file, one line per event, each
// starting with the local time. Nothing happens while no log is open, and a
// log that can't be written never changes what the installer does.
#pragma once

namespace app {

// Creates the file, or adds to it when it exists (never truncated); false
// when it can't be opened, is a link or has other names, or lies elsewhere
// than named (a link on the way: a file made there is deleted again).
bool OpenLog(const char* path);
bool LogOpen();
// One line from a printf format; texts are in the program's code page and
// are written as UTF-8. A line longer than 1023 bytes is cut, never inside a
// character.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void CloseLog();

}  // namespace app
