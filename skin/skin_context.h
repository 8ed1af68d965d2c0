// The block of state shared by the skinned window's surface, its controls
// and the dialog: the window, its drawing contexts, the background, the
// control table and the status line.
#pragma once

#include "platform/gdi_types.h"

namespace skin {

class SkinBitmap;
class SkinControl;

// The control table's capacity; registrations beyond it are refused.
inline constexpr int kMaxSkinControls = 150;

struct SkinContext {
  int controlCount;
  plat::HINSTANCE instance;
  plat::HWND window;
  // The window's drawing context while a paint cycle or a mouse dispatch
  // runs (and while the dialog initialises); null otherwise. Not owned: the
  // code that obtained it (the paint cycle, the dispatch, the dialog's set-up)
  // releases it and puts back what was there.
  plat::HDC currentDC;
  // The back buffer, where controls compose their areas off-screen. Owned by
  // the SkinSurface, which makes and deletes it with its bitmap.
  plat::HDC backDC;
  // Owned by the SkinSurface (DeleteSkinBitmap when it goes or attaches anew).
  SkinBitmap* background;
  // Registered controls in registration order. The table owns them (the
  // SkinSurface's destruction deletes them); every other pointer to a
  // control, such as the dialog's slots, is not owned.
  SkinControl* controls[kMaxSkinControls];
  plat::Rect statusRect;
};

// The program's one context (zero at start).
extern SkinContext TheSkinContext;

}  // namespace skin
