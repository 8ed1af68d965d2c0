#include "app/install_log.h"

#include <cstdarg>
#include <cstdio>

#include "discovery/path_text.h"
#include "platform/app_system.h"
#include "platform/file_writing.h"
#include "platform/scoped_handle.h"

namespace app {
namespace {

// Open from OpenLog to CloseLog (or the program's end).
plat::ScopedHandle LogFile;

constexpr int kLineSize = 1024;

}  // namespace

bool OpenLog(const char* path) {
  CloseLog();
  LogFile.Reset(plat::CreateFileA(path, plat::GENERIC_WRITE, plat::FILE_SHARE_READ, nullptr, plat::CREATE_ALWAYS,
                                  plat::FILE_ATTRIBUTE_NORMAL, nullptr));
  return LogOpen();
}

bool LogOpen() { return static_cast<bool>(LogFile); }

void Log(const char* format, ...) {
  if (!LogOpen()) return;
  plat::SYSTEMTIME now{};
  plat::GetLocalTime(&now);
  // Formatted into twice the line's size, then cut to the line by character:
  // the cut never falls inside a character whose bytes it has not all seen.
  char line[2 * kLineSize];
  int length = std::snprintf(line, sizeof line, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay,
                             now.wHour, now.wMinute, now.wSecond);
  if (length < 0) return;
  va_list arguments;
  va_start(arguments, format);
  // A longer line is cut (vsnprintf never writes past the buffer).
  std::vsnprintf(line + length, sizeof line - static_cast<unsigned>(length), format, arguments);
  va_end(arguments);
  discovery::CutToFit(line, kLineSize - 1);

  // The program's code page (UTF-8 where the system honours the setting) to
  // UTF-16 to UTF-8: every character of it takes at most as many UTF-16 units
  // as bytes, and every unit three UTF-8 bytes at most.
  static wchar_t wide[kLineSize];
  static char utf8[3 * kLineSize + 2];
  const int wideLength = plat::MultiByteToWideChar(plat::CP_ACP, 0, line, -1, wide, kLineSize);
  if (wideLength <= 1) return;
  int utf8Length = plat::WideCharToMultiByte(plat::CP_UTF8, 0, wide, wideLength - 1, utf8, 3 * kLineSize);
  if (utf8Length <= 0) return;
  utf8[utf8Length++] = '\r';
  utf8[utf8Length++] = '\n';
  plat::DWORD written = 0;
  plat::WriteFile(LogFile.Get(), utf8, static_cast<plat::DWORD>(utf8Length), &written, nullptr);
}

void CloseLog() { LogFile.Close(); }

}  // namespace app
