// Test support, Windows only: the access list a file or folder carries.
#pragma once

#include <string>

namespace plat::testing {

// The discretionary access list in the security descriptor's text form
// ("D:P(A;OICI;FA;;;SY)..."); empty when it can't be read.
std::string AccessListText(const char* path);

}  // namespace plat::testing
