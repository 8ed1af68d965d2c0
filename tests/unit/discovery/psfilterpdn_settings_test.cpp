// PSFilterPdn's settings file in the forms its versions write.
#include "discovery/psfilterpdn_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(ParsePsFilterPdnSettings, ReadsTheSearchFoldersOfEachForm) {
  struct Case {
    const char* xml;
    Texts folders;
    bool subdirectories;
  };
  const Case cases[] = {
      // A set of strings, as the data-contract serializer writes it.
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><PSFilterPdnSettings xmlns:i=\"x\"><SearchDirectories "
       "xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><d2p1:string>C:\\Filters</d2p1:string>"
       "<d2p1:string>D:\\R&amp;D 8bf</d2p1:string></SearchDirectories><SearchSubdirectories>true</SearchSubdirectories>"
       "</PSFilterPdnSettings>",
       {"C:\\Filters", "D:\\R&D 8bf"}, true},
      // One version's list of <Path> items, across lines.
      {"<PSFilterPdnSettings>\r\n  <DirectoryList>\r\n    <Path>C:\\A</Path>\r\n    <Path />\r\n  </DirectoryList>\r\n"
       "  <SearchSubdirectories>false</SearchSubdirectories>\r\n</PSFilterPdnSettings>",
       {"C:\\A"}, false},
      // The older settings: a comma-separated list.
      {"<settings><searchDirs>C:\\A, C:\\B,</searchDirs></settings>", {"C:\\A", "C:\\B"}, false},
      // No list, an empty one, one that is never closed.
      {"<PSFilterPdnSettings><SearchSubdirectories>true</SearchSubdirectories></PSFilterPdnSettings>", {}, false},
      {"<PSFilterPdnSettings><SearchDirectories/></PSFilterPdnSettings>", {}, false},
      {"<PSFilterPdnSettings><SearchDirectories><d2p1:string>C:\\A</d2p1:string>", {}, false},
      {"", {}, false},
  };
  for (const auto& c : cases) {
    const discovery::PsFilterPdnSearchFolders settings = discovery::ParsePsFilterPdnSettings(c.xml);
    EXPECT_EQ(c.folders, settings.folders) << c.xml;
    EXPECT_EQ(c.subdirectories, settings.subdirectories) << c.xml;
  }
}

}  // namespace
