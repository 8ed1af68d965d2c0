#include "platform/gdi.h"

#include <vector>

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

namespace {

// GDI's ANSI text calls read text in the code page of the font's character
// set, not in the program's UTF-8: with UTF-8 as its code page, the program's
// text goes to the wide calls instead. False when the text isn't UTF-8.
bool WideOfUtf8(const char* text, int length, std::vector<wchar_t>* wide) {
  if (length <= 0) return true;
  const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
  if (wideLength <= 0) return false;
  wide->resize(static_cast<std::size_t>(wideLength));
  return ::MultiByteToWideChar(CP_UTF8, 0, text, length, wide->data(), wideLength) == wideLength;
}

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
  PLAT_TRACE("TextOutA", .Hex(TraceHandle(dc)).Number(x).Number(y).Text(text).Number(length));
  std::vector<wchar_t> wide;
  if (::GetACP() == CP_UTF8 && WideOfUtf8(text, length, &wide)) {
    return ::TextOutW(ToWin(dc), x, y, wide.data(), static_cast<int>(wide.size()));
  }
  return ::TextOutA(ToWin(dc), x, y, text, length);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, Size* size) {
  PLAT_TRACE("GetTextExtentPoint32A", .Hex(TraceHandle(dc)).Text(text).Number(length));
  ::SIZE extent{};
  std::vector<wchar_t> wide;
  const BOOL ok = ::GetACP() == CP_UTF8 && WideOfUtf8(text, length, &wide)
                      ? ::GetTextExtentPoint32W(ToWin(dc), wide.data(), static_cast<int>(wide.size()), &extent)
                      : ::GetTextExtentPoint32A(ToWin(dc), text, length, &extent);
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
