// Turns a window into a skinned one: the back buffer, the background, the
// fonts and hand cursor, the paint cycle (background, then every visible
// control) and the mouse dispatch to the enabled controls in registration
// order. The controls themselves live in the SkinContext's table, which the
// surface's destruction empties.
#pragma once

#include "platform/gdi_types.h"
#include "platform/scoped_gdi.h"
#include "skin/skin_context.h"

namespace skin {

// The back buffer is never smaller than this: it must hold the installer's
// background (500 x 292) and its status line, one row below it.
inline constexpr int kMinBackBufferWidth = 500;
inline constexpr int kMinBackBufferHeight = 293;

// The messages the surface offers its controls: the mouse messages 0x200 to
// 0x209, and WM_CAPTURECHANGED, by which a control holding the mouse capture
// learns that it lost it.
bool IsSkinMouseMessage(plat::UINT message);

class SkinSurface {
 public:
  SkinSurface(SkinContext* context, plat::HINSTANCE instance);
  // Releases the background, frees the back buffer and deletes every
  // registered control. Fonts and the cursor stay to the end of the process,
  // except a font the back buffer held after it was replaced (it goes with
  // the back buffer).
  ~SkinSurface();
  SkinSurface(const SkinSurface&) = delete;
  SkinSurface& operator=(const SkinSurface&) = delete;

  // Binds the surface to window: fonts and cursor (first time only), status
  // line (empty without one), back buffer and background bitmap.
  void Attach(plat::HWND window, plat::DWORD backgroundKey, plat::DWORD cursorId, const plat::Rect* statusRect);

  // A font of that face and cell height in pixels.
  static plat::HFONT MakeFont(const char* face, int height, bool underline);

  // Makes `font` the NormalFont. The back buffer keeps the font it was made
  // with, so the font replaced is deleted at once only when the back buffer
  // doesn't hold it; otherwise when the back buffer goes (a GDI object
  // selected into a drawing context can't be deleted).
  void ReplaceNormalFont(plat::HFONT font);

  // For the window's paint message, in this order. BeginPaintCycle waits
  // 50 ms, begins painting and puts a drawing context of the whole client
  // area into currentDC (NormalFont, transparent text); PaintSkin tiles the
  // background over the area to repaint and draws every visible control whole;
  // DrawLabel draws a text while the cycle runs; EndPaintCycle releases the
  // context and ends painting.
  plat::HDC BeginPaintCycle();
  void PaintSkin();
  void DrawLabel(int x, int y, const char* text);
  void EndPaintCycle();

  // Offers a mouse message (IsSkinMouseMessage) to each enabled control in
  // registration order until one handles it; true when one did. currentDC holds
  // a drawing context of the window meanwhile.
  bool DispatchMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

  // Not owned: the context outlives the surface, which only empties it.
  SkinContext* context;
  plat::PAINTSTRUCT paint;
  plat::Rect bufferRect;
  // The back buffer's pixels, selected into context->backDC; owned here.
  plat::ScopedGdiObject<plat::HBITMAP> bufferBitmap;

 private:
  void CreateBackBuffer(plat::HWND window);
  void DeleteBackBuffer();
  // The font selected into the back buffer when it was made.
  plat::HFONT bufferFont_ = nullptr;
  // What currentDC held when the running paint cycle began: a paint cycle
  // nested in a mouse dispatch (a control's modal loop) hands the dispatch its
  // context back.
  plat::HDC outerDC_ = nullptr;
};

// One paint cycle of a surface for the scope: begun at construction, ended
// (the window's drawing context released, painting ended) at scope end.
class PaintCycle {
 public:
  explicit PaintCycle(SkinSurface& surface) : surface_(surface) { surface_.BeginPaintCycle(); }
  ~PaintCycle() { surface_.EndPaintCycle(); }
  PaintCycle(const PaintCycle&) = delete;
  PaintCycle& operator=(const PaintCycle&) = delete;

 private:
  SkinSurface& surface_;
};

}  // namespace skin
