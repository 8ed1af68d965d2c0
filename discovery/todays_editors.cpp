#include "discovery/todays_editors.h"

#include "discovery/candidate_list.h"

namespace discovery {

void RunTodaysEditorSearches() {
  SearchPhotoshop();
  SearchAdobeSharedFolder();
  {
    // Folders in the user's profile: a standard user can plant them.
    const CurrentUserSource profileFolders;
    SearchUserFolderEditors();
  }
  SearchPaintNet();
}

}  // namespace discovery
