// Shared pieces of the win32 test support: host paths as Wine shows them,
// and running a helper program to its end.
#pragma once

#include <string>

namespace plat::testing {

// Wine shows the host's root as drive Z:, so a host path /a/b is Z:\a\b.
std::string HostToWindows(const char* hostPath);

// Starts a command line; its process handle (to be closed by the caller),
// or null with *error.
void* StartProcess(std::string commandLine, std::string* error);

// Runs a command line and waits for it; false (with *error) when it can't be
// started or ends with a status other than 0.
bool RunAndWait(std::string commandLine, std::string* error);

}  // namespace plat::testing
