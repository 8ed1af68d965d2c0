#include "platform/trace.h"

#include <cstdio>
#include <utility>

#include "platform/trace_record.h"

namespace plat::trace {
namespace {

bool g_recording = false;
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void Start() {
  Lines().clear();
  g_recording = true;
}

std::vector<std::string> Stop() {
  g_recording = false;
  return std::exchange(Lines(), {});
}

bool Available() {
#ifdef PLATFORM_TRACE
  return true;
#else
  return false;
#endif
}

bool Recording() { return g_recording; }

void Record(std::string line) { Lines().push_back(std::move(line)); }

Call::Call(std::string_view name) : line_(name) { line_ += '('; }

void Call::Separator() {
  if (!first_) line_ += ", ";
  first_ = false;
}

Call& Call::Key(HKEY key) {
  Separator();
  if (key == HKEY_CLASSES_ROOT) {
    line_ += "HKEY_CLASSES_ROOT";
  } else if (key == HKEY_CURRENT_USER) {
    line_ += "HKEY_CURRENT_USER";
  } else if (key == HKEY_LOCAL_MACHINE) {
    line_ += "HKEY_LOCAL_MACHINE";
  } else if (key == HKEY_USERS) {
    line_ += "HKEY_USERS";
  } else {
    line_ += key ? "key" : "NULL";
  }
  return *this;
}

Call& Call::Text(const char* text) {
  Separator();
  if (!text) {
    line_ += "NULL";
    return *this;
  }
  line_ += '"';
  line_ += text;
  line_ += '"';
  return *this;
}

Call& Call::Number(std::int64_t value) {
  Separator();
  line_ += std::to_string(value);
  return *this;
}

Call& Call::Hex(std::uint64_t value) {
  Separator();
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(value));
  line_ += buffer;
  return *this;
}

void Call::Done() { Record(line_ + ')'); }

}  // namespace plat::trace
