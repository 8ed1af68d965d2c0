// The search folders that PSFilterPdn (Paint.NET's 8bf host plug-in) keeps
// in its settings file, PSFilterPdn.xml in the user's "paint.net User Files"
// folder. The file is the user's: what it names may have been planted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace discovery {

struct PsFilterPdnSearchFolders {
  std::vector<std::string> folders;  // in the file's order, entities decoded
  bool subdirectories = false;       // whether PSFilterPdn looks into their subfolders
};

// The folders of <SearchDirectories> (or <DirectoryList>, in one version),
// one child element's text each, and <SearchSubdirectories>; or of the
// older <searchDirs>, a comma-separated list (without a subfolder setting).
// Nothing for text it can't read.
PsFilterPdnSearchFolders ParsePsFilterPdnSettings(std::string_view xml);

}  // namespace discovery
