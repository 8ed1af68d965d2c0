// Types of the drawing (GDI) and window (USER) operations of the seam:
// opaque handles, rectangles, colours and the few Windows structures whose
// layout the calls exchange. They mirror Windows' own by size and meaning.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/module.h"
#include "platform/types.h"

namespace plat {

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Drawing contexts, windows and cursors are opaque handles.
struct DeviceContext;
using HDC = DeviceContext*;
struct Window;
using HWND = Window*;
struct Cursor;
using HCURSOR = Cursor*;

// Drawing objects: bitmaps and fonts pass where any object is expected, as
// HBITMAP and HFONT pass as HGDIOBJ in Windows. Never instantiated.
struct GdiObject {};
struct Bitmap : GdiObject {};
struct Font : GdiObject {};
using HGDIOBJ = GdiObject*;
using HBITMAP = Bitmap*;
using HFONT = Font*;

// A colour as 0x00BBGGRR (COLORREF): 0x0000FF is red, 0xFF0000 blue.
using Colour = DWORD;
inline constexpr Colour MakeColour(BYTE red, BYTE green, BYTE blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 | static_cast<Colour>(blue) << 16;
}

// Left, top, right, bottom; right and bottom are exclusive.
struct Rect {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  LONG x;
  LONG y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Where a window or an area goes: its top-left corner and its size, as
// MoveWindow and SetWindowPos take them.
struct Placement {
  LONG x;
  LONG y;
  LONG width;
  LONG height;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The rectangle that a placement covers. A right or bottom edge beyond the
// 32-bit range stops at its end rather than wrapping round.
constexpr LONG FarEdge(LONG start, LONG length) {
  return static_cast<LONG>(std::clamp<std::int64_t>(std::int64_t{start} + length, std::numeric_limits<LONG>::min(),
                                                    std::numeric_limits<LONG>::max()));
}
constexpr Rect RectOf(const Placement& placement) {
  return {placement.x, placement.y, FarEdge(placement.x, placement.width), FarEdge(placement.y, placement.height)};
}

struct Size {
  LONG cx;
  LONG cy;
};

// The paint record that BeginPaint fills and EndPaint takes back.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  Rect rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// What GetObjectA tells of a bitmap.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

inline constexpr int kLfFaceSize = 32;

struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[kLfFaceSize];
};

// Where <windows.h> is in scope (the win32 backend) its macros of the same
// names and values stand in for these.
#ifndef SRCCOPY
inline constexpr DWORD SRCCOPY = 0x00CC0020;
#endif
#ifndef TRANSPARENT
inline constexpr int TRANSPARENT = 1;
#endif
#ifndef OPAQUE
inline constexpr int OPAQUE = 2;
#endif
#ifndef BI_RGB
inline constexpr DWORD BI_RGB = 0;
#endif
#ifndef DIB_RGB_COLORS
inline constexpr UINT DIB_RGB_COLORS = 0;
#endif
#ifndef CLR_INVALID
inline constexpr Colour CLR_INVALID = 0xFFFFFFFF;
#endif

// Window messages used by the skin.
#ifndef WM_PAINT
inline constexpr UINT WM_PAINT = 0x000F;
#endif
#ifndef WM_COMMAND
inline constexpr UINT WM_COMMAND = 0x0111;
#endif
#ifndef WM_MOUSEMOVE
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
#endif
#ifndef WM_LBUTTONDOWN
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
#endif
#ifndef WM_LBUTTONUP
inline constexpr UINT WM_LBUTTONUP = 0x0202;
#endif
#ifndef WM_LBUTTONDBLCLK
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
#endif
#ifndef WM_RBUTTONDOWN
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
#endif
#ifndef WM_RBUTTONUP
inline constexpr UINT WM_RBUTTONUP = 0x0205;
#endif
#ifndef WM_MBUTTONDBLCLK
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
#endif
#ifndef WM_MOUSEWHEEL
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
#endif
#ifndef WM_CAPTURECHANGED
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
#endif
#ifndef WM_USER
inline constexpr UINT WM_USER = 0x0400;
#endif

// The packed client position of a mouse message: x in the low 16 bits, y in
// the next 16 (MAKELPARAM).
inline constexpr LPARAM MakeLParam(int low, int high) {
  return static_cast<LPARAM>((static_cast<DWORD>(high) & 0xFFFF) << 16 | (static_cast<DWORD>(low) & 0xFFFF));
}

}  // namespace plat
