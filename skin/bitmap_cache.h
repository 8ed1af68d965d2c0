// Skin pictures loaded once and shared: the cache keeps each bitmap selected
// into one memory drawing context and counts its holders; each holder owns a
// SkinBitmap that carries the size and the shared drawing context.
#pragma once

#include "platform/gdi_types.h"

namespace skin {

inline constexpr int kBitmapCacheSlots = 50;

// Parallel arrays of slots. A slot is free when its reference count is 0
// (its key is then 0 too); the other entries of a free slot are stale.
struct BitmapCache {
  plat::DWORD keys[kBitmapCacheSlots];
  plat::LONG refCounts[kBitmapCacheSlots];
  plat::LONG widths[kBitmapCacheSlots];
  plat::LONG heights[kBitmapCacheSlots];
  plat::HDC memoryDCs[kBitmapCacheSlots];
  plat::HBITMAP bitmaps[kBitmapCacheSlots];
};

// The program's one cache, empty at start.
extern BitmapCache TheBitmapCache;

// Frees every slot without deleting anything (start-up state).
void ResetBitmapCache();

// The size a key gives when it names no bitmap resource: width in bits 0-9,
// height in bits 16-25.
inline constexpr plat::DWORD BlankBitmapKey(int width, int height) {
  return (static_cast<plat::DWORD>(height) & 0x3FF) << 16 | (static_cast<plat::DWORD>(width) & 0x3FF);
}

// One holder of a cached bitmap. Key: a bitmap resource id of the instance
// (low 16 bits), or, when there is none, the encoded size of a blank bitmap.
class SkinBitmap {
 public:
  // A holder of nothing (null drawing context); the blitters draw black
  // from it.
  SkinBitmap() = default;
  // Acquires the key; created records whether this loaded or made it.
  SkinBitmap(plat::HINSTANCE instance, plat::HDC dc, plat::DWORD key);
  SkinBitmap(const SkinBitmap&) = delete;
  SkinBitmap& operator=(const SkinBitmap&) = delete;

  // Fills the fields from the cache, loading or making the bitmap on a miss.
  // Returns 0 when the key was cached, 1 otherwise.
  int Acquire(plat::HINSTANCE instance, plat::HDC dc, plat::DWORD key);
  // Drops this holder's reference; the last one deletes the drawing context
  // and the bitmap. The fields are left as they are.
  void Release();

  plat::LONG width = 0;
  plat::LONG height = 0;
  plat::HDC memoryDC = nullptr;
  plat::LONG created = 0;
  plat::HBITMAP bitmap = nullptr;

 private:
  // What this holder holds: nothing (never acquired, or released), a
  // reference to a cache slot, or a bitmap the full cache could not record,
  // which this holder alone owns and deletes at its Release.
  enum class Hold { kNothing, kCached, kOwned };
  Hold hold_ = Hold::kNothing;
};

// How an owner of a holder made with new lets it go: the holder's reference
// is released, then the holder itself is freed. Null is let go of quietly.
void DeleteSkinBitmap(SkinBitmap* holder);

}  // namespace skin
