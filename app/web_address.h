// Whether a text is a web page's address that the installer may hand to the
// shell's "open" verb: the shell would run a program's path or a file: address
// just as readily.
#pragma once

namespace app {

// True for an http:// or https:// address (the scheme in any case) with a
// host after it: at least one character, and not a slash.
bool IsWebAddress(const char* address);

}  // namespace app
