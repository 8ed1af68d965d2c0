// Which web addresses the installer ever hands to the shell to open.
#pragma once

namespace app {

// True for an "http://" or "https://" address (the scheme in any case) with
// something after it, made only of the characters a web address holds
// (letters, digits and -._~:/?#[]@!$&'()*+,;=%): no spaces, quotes or
// control characters. Anything else, another scheme or a file path above
// all, is never opened.
bool IsOpenableWebAddress(const char* address);

}  // namespace app
