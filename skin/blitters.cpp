#include "skin/blitters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi.h"
#include "skin/skin_objects.h"

namespace skin {
namespace {

constexpr plat::Colour kBlack = 0x000000;

enum class Write { kSetPixelV, kSetPixel };

void Put(plat::HDC dc, int x, int y, plat::Colour colour, Write write) {
  if (write == Write::kSetPixel) {
    plat::SetPixel(dc, x, y, colour);
  } else {
    plat::SetPixelV(dc, x, y, colour);
  }
}

bool InsideSource(const SkinBitmap& bitmap, std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

// One pixel of a copy: source (sx, sy) to destination (x, y). Without a
// drawing context the destination turns black; a source outside the bitmap
// draws nothing; masked copies leave white out.
void CopyPixel(const SkinBitmap& bitmap, plat::HDC dc, std::int64_t sx, std::int64_t sy, int x, int y,
               bool masked, Write write) {
  if (!bitmap.memoryDC) {
    Put(dc, x, y, kBlack, write);
    return;
  }
  if (!InsideSource(bitmap, sx, sy)) return;
  const plat::Colour colour = plat::GetPixel(bitmap.memoryDC, static_cast<int>(sx), static_cast<int>(sy));
  if (masked && colour == TransparentColour) return;
  Put(dc, x, y, colour, write);
}

void DrawSpriteWith(const SkinBitmap& bitmap, plat::HDC dc, int x, int y, int dx, int dy, Write write) {
  const int width = bitmap.width;
  for (int i = 0; i < width; ++i) {
    const int column = (i % 2 == 0) ? width / 2 + i / 2 : width / 2 - i / 2 - 1;
    for (int row = 0; row < bitmap.height; ++row) {
      CopyPixel(bitmap, dc, column, row, x + dx + column, y + dy + row, true, write);
    }
  }
}

enum class FrameKind { kPlain, kMasked, kTransposed };

void CopyFrameWith(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY, FrameKind kind) {
  for (std::int64_t i = start; i < end; ++i) {
    const int x = static_cast<int>(dstX + (i - start));
    for (int j = 0; j < bitmap.height; ++j) {
      if (kind == FrameKind::kTransposed) {
        CopyPixel(bitmap, dc, std::int64_t{start} + j, i - start, x, dstY + j, false, Write::kSetPixelV);
      } else {
        CopyPixel(bitmap, dc, i, j, x, dstY + j, kind == FrameKind::kMasked, Write::kSetPixelV);
      }
    }
  }
}

void CopyCellWith(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom, int srcX,
                  int srcY, bool transposed) {
  const std::int64_t n = std::int64_t{right} - left;
  const std::int64_t m = std::int64_t{bottom} - top;
  for (std::int64_t k = 0; k < n; ++k) {
    for (std::int64_t r = 0; r < m; ++r) {
      const int x = static_cast<int>(transposed ? left + r : left + k);
      const int y = static_cast<int>(transposed ? top + k : top + r);
      CopyPixel(bitmap, dc, srcX + k, srcY + r, x, y, false, Write::kSetPixelV);
    }
  }
}

}  // namespace

void TileBitmap(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom) {
  const std::int64_t w = bitmap.width;
  const std::int64_t h = bitmap.height;
  if (!bitmap.memoryDC || w <= 0 || h <= 0) return;
  // Cells wholly left of or above the rectangle (or of the origin) add
  // nothing, so the walk starts at the first cell that can.
  const std::int64_t x0 = std::max<std::int64_t>(left, 0);
  const std::int64_t y0 = std::max<std::int64_t>(top, 0);
  for (std::int64_t row = y0 / h; row * h < bottom; ++row) {
    const std::int64_t cellTop = row * h;
    const std::int64_t blockTop = std::max(cellTop, y0);
    const std::int64_t blockBottom = std::min<std::int64_t>(cellTop + h, bottom);
    if (blockTop >= blockBottom) continue;
    for (std::int64_t column = x0 / w; column * w < right; ++column) {
      const std::int64_t cellLeft = column * w;
      const std::int64_t blockLeft = std::max(cellLeft, x0);
      const std::int64_t blockRight = std::min<std::int64_t>(cellLeft + w, right);
      if (blockLeft >= blockRight) continue;
      plat::BitBlt(dc, static_cast<int>(blockLeft), static_cast<int>(blockTop), static_cast<int>(blockRight - blockLeft),
                   static_cast<int>(blockBottom - blockTop), bitmap.memoryDC, static_cast<int>(blockLeft - cellLeft),
                   static_cast<int>(blockTop - cellTop), plat::SRCCOPY);
    }
  }
}

void DrawSprite(const SkinBitmap& bitmap, plat::HDC dc, int x, int y, int dx, int dy) {
  DrawSpriteWith(bitmap, dc, x, y, dx, dy, Write::kSetPixelV);
}

void DrawSpriteDirect(const SkinBitmap& bitmap, plat::HDC dc, int x, int y, int dx, int dy) {
  DrawSpriteWith(bitmap, dc, x, y, dx, dy, Write::kSetPixel);
}

void CopyFrame(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY) {
  CopyFrameWith(bitmap, dc, start, dstX, end, dstY, FrameKind::kPlain);
}

void CopyFrameMasked(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY) {
  CopyFrameWith(bitmap, dc, start, dstX, end, dstY, FrameKind::kMasked);
}

void CopyFrameTransposed(const SkinBitmap& bitmap, plat::HDC dc, int start, int dstX, int end, int dstY) {
  CopyFrameWith(bitmap, dc, start, dstX, end, dstY, FrameKind::kTransposed);
}

void CopyCell(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom, int srcX, int srcY) {
  CopyCellWith(bitmap, dc, left, top, right, bottom, srcX, srcY, false);
}

void CopyCellTransposed(const SkinBitmap& bitmap, plat::HDC dc, int left, int top, int right, int bottom, int srcX,
                        int srcY) {
  CopyCellWith(bitmap, dc, left, top, right, bottom, srcX, srcY, true);
}

void DrawTextAt(plat::HDC dc, int x, int y, const char* text) {
  plat::TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

plat::BOOL CopyRect(plat::HDC destination, plat::HDC source, const plat::Rect& rect) {
  return plat::BitBlt(destination, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source,
                      rect.left, rect.top, plat::SRCCOPY);
}

}  // namespace skin

