#include "skin/bitmap_cache.h"

#include <utility>

#include "platform/gdi.h"
#include "platform/scoped_gdi.h"
#include "platform/resources.h"
#include "platform/user.h"

namespace skin {

BitmapCache TheBitmapCache = {};

void ResetBitmapCache() {
  for (int i = 0; i < kBitmapCacheSlots; ++i) {
    TheBitmapCache.keys[i] = 0;
    TheBitmapCache.refCounts[i] = 0;
  }
}

namespace {

// A bitmap of the given size compatible with dc, pixels undefined. Without a
// drawing context the screen's is used: one made compatible with no context
// would have a single colour plane of one bit.
plat::HBITMAP CreateBlankBitmap(plat::HDC dc, int width, int height) {
  plat::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(plat::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = plat::BI_RGB;
  plat::WindowDC screen;
  if (!dc) screen = plat::WindowDC(nullptr);
  return plat::CreateDIBitmap(dc ? dc : screen.Get(), &info.bmiHeader, 0, nullptr, &info, plat::DIB_RGB_COLORS);
}

}  // namespace

SkinBitmap::SkinBitmap(plat::HINSTANCE instance, plat::HDC dc, plat::DWORD key) {
  created = Acquire(instance, dc, key);
}

int SkinBitmap::Acquire(plat::HINSTANCE instance, plat::HDC dc, plat::DWORD key) {
  BitmapCache& cache = TheBitmapCache;
  hold_ = Hold::kNothing;
  // Key 0 marks free slots and can name nothing; it is a blank key of size
  // 0 x 0, which gives no bitmap.
  if (key != 0) {
    for (int i = 0; i < kBitmapCacheSlots; ++i) {
      if (cache.keys[i] == key && cache.refCounts[i] != 0) {
        memoryDC = cache.memoryDCs[i];
        bitmap = cache.bitmaps[i];
        width = cache.widths[i];
        height = cache.heights[i];
        ++cache.refCounts[i];
        hold_ = Hold::kCached;
        return 0;
      }
    }
    bitmap = plat::LoadBitmapA(instance, plat::MakeIntResourceA(static_cast<plat::WORD>(key & 0xFFFF)));
  } else {
    bitmap = nullptr;
  }

  if (bitmap) {
    plat::BITMAP description{};
    plat::GetObjectA(bitmap, sizeof description, &description);
    width = description.bmWidth;
    height = description.bmHeight;
  } else {
    width = static_cast<plat::LONG>(key & 0x3FF);
    height = static_cast<plat::LONG>((key >> 16) & 0x3FF);
    // A zero-sized blank bitmap cannot exist: the holder gets no drawing
    // context (the blitters then draw nothing of it) and nothing is cached.
    if (width == 0 || height == 0) {
      memoryDC = nullptr;
      return 1;
    }
    bitmap = CreateBlankBitmap(dc, width, height);
  }
  memoryDC = plat::CreateCompatibleDC(dc);
  if (memoryDC) plat::SelectObject(memoryDC, bitmap);

  bool recorded = false;
  if (memoryDC && bitmap) {
    for (int i = 0; i < kBitmapCacheSlots; ++i) {
      if (cache.refCounts[i] == 0) {
        cache.keys[i] = key;
        cache.refCounts[i] = 1;
        cache.memoryDCs[i] = memoryDC;
        cache.bitmaps[i] = bitmap;
        cache.widths[i] = width;
        cache.heights[i] = height;
        recorded = true;
        break;
      }
    }
  }
  // Not recorded (cache full, or making it failed half way): this holder
  // alone owns what was made.
  hold_ = recorded ? Hold::kCached : Hold::kOwned;
  return 1;
}

void SkinBitmap::Release() {
  const Hold held = std::exchange(hold_, Hold::kNothing);
  if (held == Hold::kOwned) {
    if (memoryDC) plat::DeleteDC(memoryDC);
    if (bitmap) plat::DeleteObject(bitmap);
    return;
  }
  // A holder releases its reference once; a second Release could otherwise
  // hit a slot that has since taken a context with a recycled handle.
  if (held != Hold::kCached) return;
  BitmapCache& cache = TheBitmapCache;
  for (int i = 0; i < kBitmapCacheSlots; ++i) {
    if (cache.refCounts[i] != 0 && cache.memoryDCs[i] == memoryDC) {
      if (--cache.refCounts[i] == 0) {
        // The bitmap is still selected into the context: the context goes first.
        plat::DeleteDC(memoryDC);
        plat::DeleteObject(bitmap);
        cache.keys[i] = 0;
      }
      return;
    }
  }
}

void DeleteSkinBitmap(SkinBitmap* holder) {
  if (!holder) return;
  holder->Release();
  delete holder;
}

}  // namespace skin
