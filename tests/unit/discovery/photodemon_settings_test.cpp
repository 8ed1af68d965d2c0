// PhotoDemon's settings file: the 8bf folder that replaces its default.
#include "discovery/photodemon_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParsePhotoDemonSettings, ReadsTheEightBfFolderOfThePathsSection) {
  constexpr char kUtf8[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  struct Case {
    std::string xml;
    const char* folder;
    unsigned codePage;
  };
  const Case cases[] = {
      // As PhotoDemon writes it: one tag a line inside its section.
      {std::string(kUtf8) +
           "<pdData>\r\n<pdDataType>User Preferences</pdDataType>\r\n<Paths>\r\n<TempFiles>C:\\T\\</TempFiles>\r\n"
           "<8bf>D:\\R&amp;D 8bf\\</8bf>\r\n</Paths>\r\n</pdData>\r\n",
       "D:\\R&D 8bf\\", 65001},
      // Older versions wrote Windows-1252 and said so.
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><pdData><pdDataType>User Preferences</pdDataType>"
       "<Paths><8bf>C:\\Filtres \xE9t\xE9</8bf></Paths></pdData>",
       "C:\\Filtres \xE9t\xE9", 1252},
      // An "8bf" outside the Paths section, or an empty one, is no setting:
      // PhotoDemon then uses its default folder.
      {std::string(kUtf8) + "<pdData><pdDataType>User Preferences</pdDataType><Plugins><8bf>C:\\A</8bf></Plugins>"
                            "<Paths></Paths></pdData>",
       "", 0},
      {std::string(kUtf8) + "<pdData><pdDataType>User Preferences</pdDataType><Paths><8bf></8bf></Paths></pdData>",
       "", 0},
      // Not the user preferences, which PhotoDemon would replace, or not closed.
      {std::string(kUtf8) + "<pdData><pdDataType>Presets</pdDataType><Paths><8bf>C:\\A</8bf></Paths></pdData>", "",
       0},
      {std::string(kUtf8) + "<pdData><pdDataType>User Preferences</pdDataType><Paths><8bf>C:\\A</Paths></pdData>",
       "", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    const discovery::PhotoDemonSettings settings = discovery::ParsePhotoDemonSettings(c.xml);
    EXPECT_EQ(c.folder, settings.eightBfFolder) << c.xml;
    if (*c.folder != '\0') {
      EXPECT_EQ(c.codePage, settings.codePage) << c.xml;
    }
  }
}

}  // namespace
