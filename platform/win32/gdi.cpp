#include "platform/gdi.h"

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"

namespace plat {

using win32::ToWin;
using win32::TraceHandle;

HDC CreateCompatibleDC(HDC dc) {
  PLAT_TRACE("CreateCompatibleDC", .Hex(TraceHandle(dc)));
  return reinterpret_cast<HDC>(::CreateCompatibleDC(ToWin(dc)));
}

BOOL DeleteDC(HDC dc) {
  PLAT_TRACE("DeleteDC", .Hex(TraceHandle(dc)));
  return ::DeleteDC(ToWin(dc));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  PLAT_TRACE("SelectObject", .Hex(TraceHandle(dc)).Hex(TraceHandle(object)));
  return reinterpret_cast<HGDIOBJ>(::SelectObject(ToWin(dc), ToWin(object)));
}

BOOL DeleteObject(HGDIOBJ object) {
  PLAT_TRACE("DeleteObject", .Hex(TraceHandle(object)));
  return ::DeleteObject(ToWin(object));
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  PLAT_TRACE("GetObjectA", .Hex(TraceHandle(object)).Number(size));
  return ::GetObjectA(ToWin(object), size, buffer);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  PLAT_TRACE("CreateDIBitmap", .Hex(TraceHandle(dc)).Number(header ? header->biWidth : 0)
                                   .Number(header ? header->biHeight : 0).Number(init).Number(usage));
  return reinterpret_cast<HBITMAP>(::CreateDIBitmap(ToWin(dc), reinterpret_cast<const ::BITMAPINFOHEADER*>(header),
                                                    init, bits, reinterpret_cast<const ::BITMAPINFO*>(info), usage));
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset) {
  PLAT_TRACE("CreateDIBSection", .Hex(TraceHandle(dc)).Number(info ? info->bmiHeader.biWidth : 0)
                                     .Number(info ? info->bmiHeader.biHeight : 0).Number(usage));
  return reinterpret_cast<HBITMAP>(::CreateDIBSection(ToWin(dc), reinterpret_cast<const ::BITMAPINFO*>(info), usage,
                                                      bits, static_cast<::HANDLE>(section), offset));
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  PLAT_TRACE("BitBlt", .Hex(TraceHandle(destination)).Number(x).Number(y).Number(width).Number(height)
                           .Hex(TraceHandle(source)).Number(sourceX).Number(sourceY).Hex(rop));
  return ::BitBlt(ToWin(destination), x, y, width, height, ToWin(source), sourceX, sourceY, rop);
}

Colour GetPixel(HDC dc, int x, int y) {
  PLAT_TRACE("GetPixel", .Hex(TraceHandle(dc)).Number(x).Number(y));
  return ::GetPixel(ToWin(dc), x, y);
}

BOOL SetPixelV(HDC dc, int x, int y, Colour colour) {
  PLAT_TRACE("SetPixelV", .Hex(TraceHandle(dc)).Number(x).Number(y).Hex(colour));
  return ::SetPixelV(ToWin(dc), x, y, colour);
}

Colour SetPixel(HDC dc, int x, int y, Colour colour) {
  PLAT_TRACE("SetPixel", .Hex(TraceHandle(dc)).Number(x).Number(y).Hex(colour));
  return ::SetPixel(ToWin(dc), x, y, colour);
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
  PLAT_TRACE("TextOutA", .Hex(TraceHandle(dc)).Number(x).Number(y).Text(text).Number(length));
  return ::TextOutA(ToWin(dc), x, y, text, length);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, Size* size) {
  PLAT_TRACE("GetTextExtentPoint32A", .Hex(TraceHandle(dc)).Text(text).Number(length));
  ::SIZE extent{};
  const BOOL ok = ::GetTextExtentPoint32A(ToWin(dc), text, length, &extent);
  size->cx = extent.cx;
  size->cy = extent.cy;
  return ok;
}

int GetTextFaceA(HDC dc, int size, char* faceName) {
  PLAT_TRACE("GetTextFaceA", .Hex(TraceHandle(dc)).Number(size));
  return ::GetTextFaceA(ToWin(dc), size, faceName);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  // The new font's handle ends the line: a trace reader can tell which font
  // a later SelectObject puts into a drawing context.
  const auto made = reinterpret_cast<HFONT>(::CreateFontIndirectA(reinterpret_cast<const ::LOGFONTA*>(font)));
  PLAT_TRACE("CreateFontIndirectA", .Text(font->lfFaceName).Number(font->lfHeight).Number(font->lfUnderline)
                                        .Hex(TraceHandle(made)));
  return made;
}

int SetBkMode(HDC dc, int mode) {
  PLAT_TRACE("SetBkMode", .Hex(TraceHandle(dc)).Number(mode));
  return ::SetBkMode(ToWin(dc), mode);
}

Colour SetTextColor(HDC dc, Colour colour) {
  PLAT_TRACE("SetTextColor", .Hex(TraceHandle(dc)).Hex(colour));
  return ::SetTextColor(ToWin(dc), colour);
}

Colour GetTextColor(HDC dc) {
  PLAT_TRACE("GetTextColor", .Hex(TraceHandle(dc)));
  return ::GetTextColor(ToWin(dc));
}

}  // namespace plat
