// Recording side of the call trace (see trace.h), used by the backends only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace plat::trace {

bool Recording();
void Record(std::string line);

// Builds one trace line: Call("RegCloseKey").Key(k).Done(). The line is
// built in the trace's own buffer (one call is traced at a time), so that
// each traced call site stays a few calls long in the program.
class Call {
 public:
  explicit Call(const char* name);
  Call& Key(HKEY key);
  Call& Text(const char* text);  // "text", or NULL
  Call& Number(std::int64_t value);
  Call& Hex(std::uint64_t value);
  void Done();
};

}  // namespace plat::trace

// Records one call while a test (or the traced program) has started recording.
#define PLAT_TRACE(name, ...)                         \
  do {                                                \
    if (::plat::trace::Recording()) {                 \
      ::plat::trace::Call(name) __VA_ARGS__.Done();   \
    }                                                 \
  } while (0)
