// Conversions between the seam's drawing and window types and Windows' own,
// with checks that the mirrored structures share Windows' layout.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/gdi_types.h"

namespace plat::win32 {

inline ::HDC ToWin(plat::HDC dc) { return reinterpret_cast<::HDC>(dc); }
inline ::HWND ToWin(plat::HWND window) { return reinterpret_cast<::HWND>(window); }
inline ::HGDIOBJ ToWin(plat::HGDIOBJ object) { return reinterpret_cast<::HGDIOBJ>(object); }
inline ::HCURSOR ToWin(plat::HCURSOR cursor) { return reinterpret_cast<::HCURSOR>(cursor); }
inline ::HINSTANCE ToWin(plat::HINSTANCE instance) { return reinterpret_cast<::HINSTANCE>(instance); }

template <typename Handle>
std::uint64_t TraceHandle(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

static_assert(sizeof(plat::Rect) == sizeof(::RECT) && offsetof(plat::Rect, bottom) == offsetof(::RECT, bottom));
static_assert(sizeof(plat::Point) == sizeof(::POINT));
static_assert(sizeof(plat::Size) == sizeof(::SIZE));
static_assert(sizeof(plat::PAINTSTRUCT) == sizeof(::PAINTSTRUCT) &&
              offsetof(plat::PAINTSTRUCT, rcPaint) == offsetof(::PAINTSTRUCT, rcPaint) &&
              offsetof(plat::PAINTSTRUCT, rgbReserved) == offsetof(::PAINTSTRUCT, rgbReserved));
static_assert(sizeof(plat::BITMAPINFOHEADER) == sizeof(::BITMAPINFOHEADER));
static_assert(sizeof(plat::BITMAPINFO) == sizeof(::BITMAPINFO));
static_assert(sizeof(plat::BITMAP) == sizeof(::BITMAP) && offsetof(plat::BITMAP, bmBits) == offsetof(::BITMAP, bmBits));
static_assert(sizeof(plat::LOGFONTA) == sizeof(::LOGFONTA) &&
              offsetof(plat::LOGFONTA, lfFaceName) == offsetof(::LOGFONTA, lfFaceName));

inline ::RECT* ToWin(plat::Rect* rect) { return reinterpret_cast<::RECT*>(rect); }
inline const ::RECT* ToWin(const plat::Rect* rect) { return reinterpret_cast<const ::RECT*>(rect); }
inline ::POINT* ToWin(plat::Point* point) { return reinterpret_cast<::POINT*>(point); }
inline ::PAINTSTRUCT* ToWin(plat::PAINTSTRUCT* paint) { return reinterpret_cast<::PAINTSTRUCT*>(paint); }
inline const ::PAINTSTRUCT* ToWin(const plat::PAINTSTRUCT* paint) {
  return reinterpret_cast<const ::PAINTSTRUCT*>(paint);
}

}  // namespace plat::win32
