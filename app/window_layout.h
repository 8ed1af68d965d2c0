// Where everything of the installer window goes, computed from the size of
// the background bitmap (W x H). All positions are client pixels. Free of
// the platform, so that the build's window-facts tool runs the same
// arithmetic on the host for the end-to-end scripts.
#pragma once

#include "platform/gdi_types.h"

namespace app {

struct WindowLayout {
  int margin;
  plat::Point prompt;
  plat::Placement folderList;
  plat::Rect statusRect;
  int buttonsTop;
  int exitLeft;
  int beginLeft;
  int finishLeft;
  plat::Point webLink;
  plat::Point picture;
  // The box's corner, and the size of the area it erases while hidden.
  plat::Placement checkBox;
  int finishedX;
  int finishedLineY[3];
};

WindowLayout ComputeLayout(int width, int height);

// Where the folder list goes once the installation has run: below the
// client area, out of sight (the list is kept, not destroyed).
inline constexpr plat::Placement kFolderListOutOfSight{16, 1000, 50, 10};

struct ClientSize {
  int width;
  int height;
};

// The size the background is drawn for, and the client size when there is
// no background to measure.
inline constexpr ClientSize kFallbackClientSize{500, 292};

// The window's client size: the background bitmap's, where it has one
// (a width or height of 0 or less means none).
ClientSize ClientSizeFor(int backgroundWidth, int backgroundHeight);

// The window placement that gives a client area of exactly width x height
// and keeps the window's centre in place, from the window's and the client
// area's rectangles as they are now.
plat::Placement CentredWindowPlacement(const plat::Rect& window, const plat::Rect& client, int width, int height);

}  // namespace app
