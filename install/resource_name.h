// The file name spelling of a payload resource's name.
#pragma once

namespace install {

// Rewrites a resource name (stored in capitals) in place into the name that
// is written, "QUILLMAR++.8BF" into "Quillmar++.8bf", and returns it:
// - everything lower case, then the first character upper case;
// - a double underscore is removed and the character after it upper-cased;
// - a single underscore becomes a space;
// - a colon is removed, and the character that moves into its place is left
//   as it is;
// - a character that is no letter, apostrophe, full stop or digit 8
//   upper-cases the character after it;
// - the last character is never looked at itself (a trailing "_" stays).
// The result is never longer than the text.
char* NormaliseResourceName(char* text);

}  // namespace install
