#include "discovery/todays_editors.h"

#include "discovery/candidate_list.h"

namespace discovery {

void RunTodaysEditorSearches() {
  SearchPhotoshop();
  SearchAdobeSharedFolder();
  SearchPhotoshopElements();
  {
    // Folders and files in the user's profile: a standard user can plant them.
    const CurrentUserSource profileFolders;
    SearchAffinityFolders();
    SearchPhotoDemon();
  }
  SearchPaintNet();
}

}  // namespace discovery
