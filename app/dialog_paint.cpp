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
  const skin::PaintCycle cycle(*Surface);
  Surface->PaintSkin();
  const ClientSize size = WindowClientSize();
  const WindowLayout layout = ComputeLayout(size.width, size.height);
  if (!Installed) {
    Surface->DrawLabel(layout.prompt.x, layout.prompt.y, kPrompt);
  } else {
    const char* const* lines = NoPluginInstalled ? kNoPluginLines : InstallFailed ? kFailedLines : kCompletedLines;
    for (int i = 0; i < 3; ++i) Surface->DrawLabel(layout.finishedX, layout.finishedLineY[i], lines[i]);
  }
}

}  // namespace app
