// Just enough XML to read a value out of an editor's settings file: the
// files are small, written by one program each, and the user's own, so what
// they hold may have been planted and is read without trusting its shape.
#pragma once

#include <string>
#include <string_view>

namespace discovery {

// The text between <name ...> (or <name>) and </name>, for the first such
// element; false when there is none, it is empty (<name/>) or it is not
// closed. A prefixed name such as d2p1:string matches on its local part.
bool ElementText(std::string_view xml, std::string_view name, std::string_view* text);

// The text with XML's five named entities replaced by their characters.
std::string DecodedEntities(std::string_view text);

// The text without leading and trailing spaces, tabs and line ends.
std::string_view TrimmedSpace(std::string_view text);

}  // namespace discovery
