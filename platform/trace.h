// Call trace of the seam. Between Start and Stop every call the seam
// forwards is recorded with its arguments, so tests can check call order and
// traffic. Nothing starts it in the product, which then records nothing: one
// test of a flag per call.
#pragma once

#include <string>
#include <vector>

namespace plat::trace {

// Starts recording, dropping anything recorded before.
void Start();
// Stops recording and returns what was recorded, one line per call:
// "Name(arg, arg, ...)" with texts in double quotes and numbers in decimal.
std::vector<std::string> Stop();

}  // namespace plat::trace
