// Whether a normalised resource name can be written as a plain file of the
// install folder, and nothing else: no other folder, no device, no data
// stream, no name that Windows would silently change.
#pragma once

namespace install {

// A short phrase saying why the name is refused, or null when it is a plain
// file name. Refused: empty, "." and "..", a name with \ / : < > " | ? * or a
// control character, a name ending in a dot or a space (Windows drops
// those), and the device names CON, PRN, AUX, NUL, COM0-9, LPT0-9 (and COM
// or LPT with a superscript 1, 2 or 3), CONIN$ and CONOUT$, in any case, with
// or without an extension; and an 8.3-shaped name with "~" and a digit in
// its base ("Filter~1.8bf"), which could be the short alias of another file.
const char* FileNameProblem(const char* name);

}  // namespace install
