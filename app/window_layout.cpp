#include "app/window_layout.h"

namespace app {

WindowLayout ComputeLayout(int width, int height) {
  WindowLayout layout{};
  layout.margin = 16;
  const int listTop = height - 60;
  const int listWidth = width - 2 * layout.margin + 1;
  layout.prompt = {4 + layout.margin, -26 + listTop};
  layout.folderList = {layout.margin, listTop, listWidth, 10};
  const int statusTop = height - 19;
  layout.statusRect = {layout.prompt.x, statusTop, layout.margin + listWidth - 130, statusTop + 20};
  layout.buttonsTop = height - 21;
  layout.exitLeft = width - 63;
  layout.beginLeft = width - 125;
  layout.finishLeft = width - 65;
  layout.webLink = {300, 20};
  layout.picture = {6, 6};
  layout.checkBox = {290, 100, 310, 112};
  layout.finishedX = 274;
  layout.finishedLineY[0] = 100;
  layout.finishedLineY[1] = 116;
  layout.finishedLineY[2] = 132;
  return layout;
}

ClientSize ClientSizeFor(int backgroundWidth, int backgroundHeight) {
  return {backgroundWidth > 0 ? backgroundWidth : kFallbackClientSize.width,
          backgroundHeight > 0 ? backgroundHeight : kFallbackClientSize.height};
}

plat::Placement CentredWindowPlacement(const plat::Rect& window, const plat::Rect& client, int width, int height) {
  const int clientWidth = client.right - client.left;
  const int clientHeight = client.bottom - client.top;
  // Integer division truncates toward zero, as the placement rule wants.
  const int left = (2 * window.left + clientWidth - width) / 2;
  const int top = (2 * window.top + clientHeight - height) / 2;
  const int frameWidth = window.right - window.left - clientWidth;
  const int frameHeight = window.bottom - window.top - clientHeight;
  return {left, top, frameWidth + width, frameHeight + height};
}

}  // namespace app
