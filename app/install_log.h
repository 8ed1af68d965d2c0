// The installation log: a plain UTF-8 text file, one line per event, each
// starting with the local time. Nothing happens while no log is open, and a
// log that can't be written never changes what the installer does.
#pragma once

namespace app {

// Creates (or empties) the file; false when it can't be created.
bool OpenLog(const char* path);
bool LogOpen();
// One line from a printf format; texts are in the program's code page and
// are written as UTF-8. A line longer than 1023 bytes is cut, never inside a
// character.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void CloseLog();

}  // namespace app
