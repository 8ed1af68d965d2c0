// Recording side of the call trace (see trace.h), used by the backends only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace plat::trace {

bool Recording();
void Record(std::string line);

// Builds one trace line: Call("RegCloseKey").Key(k).Done().
class Call {
 public:
  explicit Call(std::string_view name);
  Call& Key(HKEY key);
  Call& Text(const char* text);  // "text", or NULL
  Call& Number(std::int64_t value);
  Call& Hex(std::uint64_t value);
  void Done();

 private:
  void Separator();
  std::string line_;
  bool first_ = true;
};

}  // namespace plat::trace

// Records one call when the build traces and a test has started recording.
#ifdef PLATFORM_TRACE
#define PLAT_TRACE(name, ...)                         \
  do {                                                \
    if (::plat::trace::Recording()) {                 \
      ::plat::trace::Call(name) __VA_ARGS__.Done();   \
    }                                                 \
  } while (0)
#else
#define PLAT_TRACE(name, ...) \
  do {                        \
  } while (0)
#endif
