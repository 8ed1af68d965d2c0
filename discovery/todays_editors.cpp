#include "discovery/todays_editors.h"

namespace discovery {

void RunTodaysEditorSearches() {
  SearchPhotoshop();
  SearchAdobeSharedFolder();
  SearchUserFolderEditors();
  SearchPaintNet();
}

}  // namespace discovery
