// The skin's drawing routines. Backgrounds go by block copies (TileBitmap,
// CopyRect); sprites, frames and cells pixel by pixel, one read and one write
// each, with pure white left out by the masked copies. Any drawing context
// can be the destination; the source is a SkinBitmap.
//
// Source areas are clipped to the bitmap: a pixel whose source lies outside
// it is not drawn. A bitmap without a drawing context is drawn as black over
// the whole area (TileBitmap draws nothing of it).
#pragma once

#include "platform/gdi_types.h"
#include "skin/bitmap_cache.h"

namespace skin {

// Fills the rectangle with copies of the bitmap on a grid anchored at the
// destination's origin: pixel (x, y) shows source (x mod w, y mod h). Pixels
// left of 0 or above 0 are never drawn.
void TileBitmap(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom);

// The whole bitmap at (x + dx, y + dy), column by column from the centre
// outwards, white left out. DrawSprite writes with SetPixelV (for the back
// buffer), DrawSpriteDirect with SetPixel (straight onto the window).
void DrawSprite(const SkinBitmap& bitmap, plat::HDC dc, int x, int y, int dx, int dy);
void DrawSpriteDirect(const SkinBitmap& bitmap, plat::HDC dc, int x, int y, int dx, int dy);

// One frame of a horizontal strip, source columns start .. end - 1 and all
// rows, to (dstX, dstY). Note the interleaved argument order.
void CopyFrame(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY);
// As CopyFrame, white left out.
void CopyFrameMasked(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY);
// As CopyFrame, the square frame mirrored about its main diagonal.
void CopyFrameTransposed(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY);

// The block at (srcX, srcY) of the rectangle's size into the rectangle,
// white included; the transposed copy exchanges x and y at the destination.
void CopyCell(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom, int srcX, int srcY);
void CopyCellTransposed(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom, int srcX,
                        int srcY);

// The whole text at (x, y) in the context's own font, colour and mode.
void DrawTextAt(plat::HDC dc, int x, int y, const char* text);

// The rectangle from source to the same place in destination; the block
// copy's success flag.
plat::BOOL CopyRect(plat::HDC destination, plat::HDC source, const plat::Rect& rect);

}  // namespace skin
