#include "skin/skin_surface.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/scoped_gdi.h"
#include "platform/user.h"
#include "skin/bitmap_cache.h"
#include "skin/blitters.h"
#include "skin/skin_control.h"
#include "skin/skin_objects.h"

namespace skin {
namespace {

constexpr char kFontFace[] = "MS Sans Serif";
constexpr int kFontHeight = 13;
constexpr plat::DWORD kPaintWait = 50;

// Prepares a window drawing context for the skin's text.
void PrepareWindowDC(plat::HDC dc) {
  if (NormalFont) plat::SelectObject(dc, NormalFont);
  plat::SetBkMode(dc, plat::TRANSPARENT);
}

}  // namespace

bool IsSkinMouseMessage(plat::UINT message) {
  const plat::UINT id = message & 0xFFFF;
  return (id >= plat::WM_MOUSEMOVE && id <= plat::WM_MBUTTONDBLCLK) || id == plat::WM_CAPTURECHANGED;
}

SkinSurface::SkinSurface(SkinContext* context, plat::HINSTANCE instance)
    : context(context), paint{}, bufferRect{} {
  context->instance = instance;
  context->controlCount = 0;
  context->background = nullptr;
  context->currentDC = nullptr;
  context->backDC = nullptr;
}

SkinSurface::~SkinSurface() {
  DeleteSkinBitmap(std::exchange(context->background, nullptr));
  DeleteBackBuffer();
  // Controls may read the context while they go; the count drops only after.
  const int count = std::clamp(context->controlCount, 0, kMaxSkinControls);
  for (int i = 0; i < count; ++i) {
    delete context->controls[i];
    context->controls[i] = nullptr;
  }
  context->controlCount = 0;
}

void SkinSurface::Attach(plat::HWND window, plat::DWORD backgroundKey, plat::DWORD cursorId,
                         const plat::Rect* statusRect) {
  context->window = window;
  if (!NormalFont) NormalFont = MakeFont(kFontFace, kFontHeight, false);
  if (!UnderlineFont) UnderlineFont = MakeFont(kFontFace, kFontHeight, true);
  if (!HandCursor) {
    HandCursor = plat::LoadCursorA(context->instance, plat::MakeIntResourceA(static_cast<plat::WORD>(cursorId & 0xFFFF)));
  }
  context->statusRect = statusRect ? *statusRect : plat::Rect{0, 0, 0, 0};
  CreateBackBuffer(window);

  // A second attach replaces the background it made before.
  DeleteSkinBitmap(std::exchange(context->background, nullptr));
  plat::HDC dc = context->currentDC;
  plat::WindowDC borrowed;
  if (!dc) borrowed = plat::WindowDC(window);
  context->background = new (std::nothrow) SkinBitmap(context->instance, dc ? dc : borrowed.Get(), backgroundKey);
}

void SkinSurface::DeleteBackBuffer() {
  // The buffer's context goes before the bitmap selected into it.
  if (context->backDC) plat::DeleteDC(context->backDC);
  context->backDC = nullptr;
  bufferBitmap.Reset();
  // Deselected with its drawing context: a font replaced meanwhile goes now.
  if (bufferFont_ && bufferFont_ != NormalFont) plat::DeleteObject(bufferFont_);
  bufferFont_ = nullptr;
}

void SkinSurface::CreateBackBuffer(plat::HWND window) {
  // A second attach makes a new buffer: the old one goes first.
  DeleteBackBuffer();

  plat::Rect windowRect{};
  plat::GetWindowRect(window, &windowRect);
  plat::Point corner{windowRect.right, windowRect.bottom};
  plat::ScreenToClient(window, &corner);
  // At least the installer's background and status line, whatever size the
  // window has when it is attached.
  bufferRect = {0, 0, std::max<plat::LONG>(corner.x, kMinBackBufferWidth),
                std::max<plat::LONG>(corner.y, kMinBackBufferHeight)};

  const plat::WindowDC windowDC(window);
  plat::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(plat::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bufferRect.right;
  info.bmiHeader.biHeight = -bufferRect.bottom;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = plat::BI_RGB;
  bufferBitmap.Reset(
      plat::CreateDIBitmap(windowDC.Get(), &info.bmiHeader, 0, nullptr, &info, plat::DIB_RGB_COLORS));
  context->backDC = plat::CreateCompatibleDC(windowDC.Get());
  if (context->backDC) {
    plat::SelectObject(context->backDC, bufferBitmap.Get());
    // The buffer keeps this font even when the dialog replaces NormalFont.
    if (NormalFont) {
      plat::SelectObject(context->backDC, NormalFont);
      bufferFont_ = NormalFont;
    }
    plat::SetBkMode(context->backDC, plat::TRANSPARENT);
  }
}

plat::HFONT SkinSurface::MakeFont(const char* face, int height, bool underline) {
  plat::LOGFONTA font{};
  font.lfHeight = height;
  font.lfUnderline = underline ? 1 : 0;
  std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
  return plat::CreateFontIndirectA(&font);
}

void SkinSurface::ReplaceNormalFont(plat::HFONT font) {
  const plat::HFONT replaced = NormalFont;
  NormalFont = font;
  if (replaced && replaced != bufferFont_ && replaced != font) plat::DeleteObject(replaced);
}

plat::HDC SkinSurface::BeginPaintCycle() {
  // The pause lets invalidations that come close together (the system's,
  // while the window is uncovered or dragged across the screen) gather into
  // one update region, so a burst costs one repaint of the skin rather than
  // one per piece; the skin repaints at most 20 times a second.
  plat::Sleep(kPaintWait);
  // BeginPaint is still needed: it validates the update region (or the
  // window would be sent the paint message again and again) and gives the
  // area to tile. Its drawing context is clipped to that area, though, and
  // the controls draw themselves whole, so drawing goes to one of the whole
  // client area.
  plat::BeginPaint(context->window, &paint);
  outerDC_ = context->currentDC;
  context->currentDC = plat::GetDC(context->window);
  PrepareWindowDC(context->currentDC);
  return context->currentDC;
}

void SkinSurface::PaintSkin() {
  if (context->background) {
    const plat::Rect& area = paint.rcPaint;
    TileBitmap(*context->background, context->currentDC, area.left, area.top, area.right, area.bottom);
  }
  const int count = std::clamp(context->controlCount, 0, kMaxSkinControls);
  for (int i = 0; i < count; ++i) {
    SkinControl* control = context->controls[i];
    if (control && control->visible) control->Draw(context->currentDC);
  }
}

void SkinSurface::DrawLabel(int x, int y, const char* text) {
  if (context->currentDC) DrawTextAt(context->currentDC, x, y, text);
}

void SkinSurface::EndPaintCycle() {
  plat::ReleaseDC(context->window, context->currentDC);
  context->currentDC = outerDC_;
  outerDC_ = nullptr;
  plat::EndPaint(context->window, &paint);
}

bool SkinSurface::DispatchMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  if (!IsSkinMouseMessage(message) || context->controlCount <= 0) return false;
  // The dispatch releases the context it obtained itself, whatever a nested
  // paint cycle did to currentDC meanwhile, and gives back what was there.
  const plat::HDC outer = context->currentDC;
  const plat::WindowDC dc(window);
  context->currentDC = dc.Get();
  PrepareWindowDC(dc.Get());
  bool handled = false;
  const int count = std::clamp(context->controlCount, 0, kMaxSkinControls);
  for (int i = 0; i < count && !handled; ++i) {
    SkinControl* control = context->controls[i];
    if (control && control->enabled && control->HandleMouse(window, message, wParam, lParam)) handled = true;
  }
  context->currentDC = outer;
  return handled;
}

}  // namespace skin
