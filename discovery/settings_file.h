// An editor's small settings file in the user's profile, read whole, and a
// folder text from it converted to the program's code page.
#pragma once

#include <cstddef>
#include <string>

namespace discovery {

// The file's bytes; empty when it can't be read or is larger than `limit`
// (a file that large is none of the editor's).
std::string ReadSmallFile(const char* path, std::size_t limit);

// `text`, in code page `from`, converted whole into `out` in the program's
// code page; false when it has no form there or doesn't fit a registry text.
bool ConvertSettingsText(unsigned from, const std::string& text, char* out, std::size_t capacity);

}  // namespace discovery
