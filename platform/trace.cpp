#include "platform/trace.h"

#include <cstdio>
#include <utility>

#include "platform/trace_record.h"

namespace plat::trace {
namespace {

// At namespace scope, initialised before anything runs: a function's own
// static would need a thread-safe guard, which brings the runtime's
// exception support into the program.
bool g_recording = false;
std::vector<std::string> g_lines;
// The line being built, and whether an argument was written to it yet.
std::string g_line;
bool g_firstArgument = true;

void Separator() {
  if (!g_firstArgument) g_line += ", ";
  g_firstArgument = false;
}

}  // namespace

void Start() {
  g_lines.clear();
  g_recording = true;
}

std::vector<std::string> Stop() {
  g_recording = false;
  return std::exchange(g_lines, {});
}

bool Recording() { return g_recording; }

void Record(std::string line) { g_lines.push_back(std::move(line)); }

Call::Call(const char* name) {
  g_line = name;
  g_line += '(';
  g_firstArgument = true;
}

Call& Call::Key(HKEY key) {
  Separator();
  if (key == HKEY_CLASSES_ROOT) {
    g_line += "HKEY_CLASSES_ROOT";
  } else if (key == HKEY_CURRENT_USER) {
    g_line += "HKEY_CURRENT_USER";
  } else if (key == HKEY_LOCAL_MACHINE) {
    g_line += "HKEY_LOCAL_MACHINE";
  } else if (key == HKEY_USERS) {
    g_line += "HKEY_USERS";
  } else {
    g_line += key ? "key" : "NULL";
  }
  return *this;
}

Call& Call::Text(const char* text) {
  Separator();
  if (!text) {
    g_line += "NULL";
    return *this;
  }
  g_line += '"';
  g_line += text;
  g_line += '"';
  return *this;
}

Call& Call::Number(std::int64_t value) {
  Separator();
  g_line += std::to_string(value);
  return *this;
}

Call& Call::Hex(std::uint64_t value) {
  Separator();
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(value));
  g_line += buffer;
  return *this;
}

void Call::Done() {
  g_line += ')';
  Record(g_line);
}

}  // namespace plat::trace
