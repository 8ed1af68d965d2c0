// PhotoDemon's 8bf folder setting, in its settings file
// PhotoDemon_settings.xml: <pdData>, whose <pdDataType> is "User
// Preferences", holds sections such as <Paths>, and <Paths> holds <8bf>,
// the folder PhotoDemon loads 8bf plug-ins from in place of its default.
// The file is the user's: what it names may have been planted.
#pragma once

#include <string>
#include <string_view>

namespace discovery {

struct PhotoDemonSettings {
  std::string eightBfFolder;  // entities decoded; empty when the file names none
  unsigned codePage = 0;      // of the file's text: UTF-8, or Windows-1252 in older files
};

// The 8bf folder of a settings file. A file that is not PhotoDemon's user
// preferences names none: PhotoDemon itself replaces such a file with its
// defaults.
PhotoDemonSettings ParsePhotoDemonSettings(std::string_view xml);

}  // namespace discovery
