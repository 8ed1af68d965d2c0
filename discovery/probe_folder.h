// The folder test of discovery.
#pragma once

namespace discovery {

// Looks for an existing folder named by the text or, failing that, by ever
// shorter prefixes of its last component, down to its parent folder written
// with a trailing backslash. A trailing backslash is dropped first; no text
// shorter than 4 characters is tried, and a drive root is never accepted.
// Only a text that begins with a drive letter, ':' and a separator is tried
// at all: a relative one would name a folder that depends on the current
// directory, which the probe itself moves.
// A last part of dots alone ("..", ".") ends the probe unaccepted: it names
// no folder of its own. Slashes are written as backslashes first.
// Returns true and leaves the text naming the folder that was entered (the
// form found without the spaces and dots that ended it, which Windows
// ignores), else false (the text then shortened).
bool ProbeFolder(char* text);

}  // namespace discovery
