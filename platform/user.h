// Window operations (USER32) that the skin needs: drawing contexts of a
// window, painting, window rectangles, resource bitmaps and cursors, and
// messages, under their Windows names and argument orders. Windows-only.
#pragma once

#include "platform/gdi_types.h"

namespace plat {

// A drawing context for the whole client area of window (the screen's when
// window is null), and its release.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND window, const Rect* rect, BOOL erase);
BOOL UpdateWindow(HWND window);

BOOL GetWindowRect(HWND window, Rect* rect);
BOOL GetClientRect(HWND window, Rect* rect);
BOOL ScreenToClient(HWND window, Point* point);
BOOL ClientToScreen(HWND window, Point* point);

// Resources of the module; name is a text or MakeIntResourceA(id). Null
// when there is none.
HBITMAP LoadBitmapA(HINSTANCE instance, const char* name);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
// Returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);

// The mouse capture: every mouse message goes to `window` until the capture
// is released or taken by another window (which sends WM_CAPTURECHANGED).
// SetCapture returns the window that held it before; GetCapture the window
// that holds it now, or null.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Suspends the calling thread (KERNEL32; the skin's paint cycle waits).
void Sleep(DWORD milliseconds);

}  // namespace plat
