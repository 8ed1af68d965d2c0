// Where everything of the installer window goes, computed from the size of
// the background bitmap (W x H). All positions are client pixels.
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

// The window placement that gives a client area of exactly width x height
// and keeps the window's centre in place, from the window's and the client
// area's rectangles as they are now.
plat::Placement CentredWindowPlacement(const plat::Rect& window, const plat::Rect& client, int width, int height);

}  // namespace app
