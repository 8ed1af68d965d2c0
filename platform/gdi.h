// Drawing operations (GDI32): memory drawing contexts, bitmaps, fonts, text,
// pixels and block transfers, under their Windows names and argument orders.
// Windows-only: the skin draws with the real GDI.
#pragma once

#include "platform/gdi_types.h"

namespace plat {

// A memory drawing context compatible with dc (the screen's when dc is null).
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Makes object the current one of its kind in dc; returns the one it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// Copies the object's description (BITMAP, LOGFONTA) into buffer; returns
// the bytes copied, 0 on failure.
int GetObjectA(HGDIOBJ object, int size, void* buffer);

// A bitmap of the header's size compatible with dc; init 0 leaves its pixels
// undefined.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);

// A device-independent bitmap whose pixels the caller can reach through *bits.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section,
                         DWORD offset);

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);

// The colour of one pixel, CLR_INVALID outside the drawing surface.
Colour GetPixel(HDC dc, int x, int y);
BOOL SetPixelV(HDC dc, int x, int y, Colour colour);
// Reports the colour actually set (the report is seldom used).
Colour SetPixel(HDC dc, int x, int y, Colour colour);

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, Size* size);
// The face name of the font selected into dc; returns its length.
int GetTextFaceA(HDC dc, int size, char* faceName);

HFONT CreateFontIndirectA(const LOGFONTA* font);

// Both return the previous setting.
int SetBkMode(HDC dc, int mode);
Colour SetTextColor(HDC dc, Colour colour);
Colour GetTextColor(HDC dc);

}  // namespace plat
