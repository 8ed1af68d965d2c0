// Call trace of the win32 backend. Test builds (PLATFORM_TRACE) record the
// name and arguments of every call the seam forwards, so tests can check call
// order and traffic; the product records nothing.
#pragma once

#include <string>
#include <vector>

namespace plat::trace {

// Starts recording, dropping anything recorded before.
void Start();
// Stops recording and returns what was recorded, one line per call:
// "Name(arg, arg, ...)" with texts in double quotes and numbers in decimal.
std::vector<std::string> Stop();
// True when this build records calls at all.
bool Available();

}  // namespace plat::trace
