// The window's paint: the skin, then the prompt or the finished lines.
#include "app/installer_dialog.h"
#include "app/installer_state.h"
#include "app/window_layout.h"
#include "app/window_texts.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_context.h"
#include "skin/skin_surface.h"

namespace app {

void PaintDialog() {
  if (!Surface) return;
  Surface->BeginPaintCycle();
  Surface->PaintSkin();
  const skin::SkinBitmap* background = skin::TheSkinContext.background;
  const int width = background && background->width > 0 ? background->width : 500;
  const int height = background && background->height > 0 ? background->height : 292;
  const WindowLayout layout = ComputeLayout(width, height);
  if (!Installed) {
    Surface->DrawLabel(layout.prompt.x, layout.prompt.y, kPrompt);
  } else {
    const char* const* lines = InstallFailed ? kFailedLines : kCompletedLines;
    for (int i = 0; i < 3; ++i) Surface->DrawLabel(layout.finishedX, layout.finishedLineY[i], lines[i]);
  }
  Surface->EndPaintCycle();
}

}  // namespace app
