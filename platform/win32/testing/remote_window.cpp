#include "platform/testing/remote_window.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace plat::testing {
namespace {

constexpr UINT kSendTimeoutMs = 20000;

::HWND Win(void* window) { return static_cast<::HWND>(window); }

std::wstring Widen(const std::string& text) {
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(length > 0 ? length : 1, L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(std::wcslen(wide.c_str()));
  return wide;
}

std::string Narrow(const wchar_t* text) {
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(length > 0 ? length : 1, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(std::strlen(narrow.c_str()));
  return narrow;
}

bool Send(::HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr) {
  DWORD_PTR answer = 0;
  // The wide call: Wine 8.0 returns combo texts across processes only to it.
  const bool ok = ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &answer) != 0;
  if (result) *result = static_cast<LRESULT>(answer);
  return ok;
}

struct CountRequest {
  std::wstring title;
  int count = 0;
};

BOOL CALLBACK CountTitled(::HWND window, LPARAM param) {
  auto* request = reinterpret_cast<CountRequest*>(param);
  wchar_t title[256];
  if (::GetWindowTextW(window, title, 256) > 0 && request->title == title) ++request->count;
  return TRUE;
}

bool WriteBmp(const std::string& path, int width, int height, const unsigned char* topDownRows, int stride) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const int rowBytes = (width * 3 + 3) & ~3;
  const DWORD imageSize = static_cast<DWORD>(rowBytes) * static_cast<DWORD>(height);
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;
  fileHeader.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  fileHeader.bfSize = fileHeader.bfOffBits + imageSize;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;  // bottom-up, as BMP files usually are
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = imageSize;
  bool ok = std::fwrite(&fileHeader, sizeof fileHeader, 1, file) == 1 && std::fwrite(&info, sizeof info, 1, file) == 1;
  for (int row = height - 1; ok && row >= 0; --row) {
    ok = std::fwrite(topDownRows + static_cast<std::size_t>(row) * stride, 1, rowBytes, file) ==
         static_cast<std::size_t>(rowBytes);
  }
  return std::fclose(file) == 0 && ok;
}

}  // namespace

StartedProcess::~StartedProcess() {
  if (process_) ::CloseHandle(static_cast<::HANDLE>(process_));
}

bool StartedProcess::Start(const std::string& program) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string commandLine = "\"" + program + "\"";
  if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
    return false;
  }
  ::CloseHandle(info.hThread);
  Adopt(info.hProcess);
  return true;
}

void StartedProcess::Adopt(void* process) {
  if (process_) ::CloseHandle(static_cast<::HANDLE>(process_));
  process_ = process;
}

bool StartedProcess::WaitForExit(int timeoutMs, std::uint32_t* exitStatus) {
  if (!process_) return false;
  if (::WaitForSingleObject(static_cast<::HANDLE>(process_), static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
    return false;
  }
  DWORD status = 0;
  if (!::GetExitCodeProcess(static_cast<::HANDLE>(process_), &status)) return false;
  *exitStatus = status;
  return true;
}

RemoteWindow RemoteWindow::Find(const std::string& title, int timeoutMs) {
  RemoteWindow found;
  const std::wstring wide = Widen(title);
  const DWORD start = ::GetTickCount();
  for (;;) {
    ::HWND window = ::FindWindowW(nullptr, wide.c_str());
    if (window && ::IsWindowVisible(window)) {
      found.window_ = window;
      return found;
    }
    if (static_cast<int>(::GetTickCount() - start) >= timeoutMs) return found;
    ::Sleep(50);
  }
}

int RemoteWindow::Count(const std::string& title) {
  CountRequest request{Widen(title)};
  ::EnumWindows(CountTitled, reinterpret_cast<LPARAM>(&request));
  return request.count;
}

void* RemoteWindow::OpenProcess() const {
  DWORD processId = 0;
  ::GetWindowThreadProcessId(Win(window_), &processId);
  if (processId == 0) return nullptr;
  return ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
}

std::vector<std::string> RemoteWindow::ComboEntries(int controlId) const {
  std::vector<std::string> entries;
  ::HWND combo = ::GetDlgItem(Win(window_), controlId);
  LRESULT count = 0;
  if (!combo || !Send(combo, CB_GETCOUNT, 0, 0, &count) || count < 0) return entries;
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = 0;
    if (!Send(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0, &length) || length < 0) break;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    LRESULT copied = 0;
    if (!Send(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()), &copied) ||
        copied < 0) {
      break;
    }
    entries.push_back(Narrow(text.c_str()));
  }
  return entries;
}

int RemoteWindow::ComboSelection(int controlId) const {
  LRESULT selected = CB_ERR;
  ::HWND combo = ::GetDlgItem(Win(window_), controlId);
  if (!combo || !Send(combo, CB_GETCURSEL, 0, 0, &selected)) return CB_ERR;
  return static_cast<int>(selected);
}

bool RemoteWindow::SelectComboEntry(int controlId, int index) const {
  ::HWND combo = ::GetDlgItem(Win(window_), controlId);
  LRESULT selected = CB_ERR;
  if (!combo || !Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0, &selected) || selected != index) {
    return false;
  }
  return ::PostMessageW(Win(window_), WM_COMMAND, MAKEWPARAM(controlId, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(combo)) != 0;
}

bool RemoteWindow::IsItemVisible(int controlId) const {
  ::HWND item = ::GetDlgItem(Win(window_), controlId);
  return item && ::IsWindowVisible(item);
}

bool RemoteWindow::ClientSize(int* width, int* height) const {
  RECT client{};
  if (!::GetClientRect(Win(window_), &client)) return false;
  *width = client.right - client.left;
  *height = client.bottom - client.top;
  return true;
}

bool RemoteWindow::Placement(int* clientLeft, int* clientTop, int* windowLeft, int* windowTop, int* windowRight,
                             int* windowBottom) const {
  POINT corner{0, 0};
  RECT window{};
  if (!::ClientToScreen(Win(window_), &corner) || !::GetWindowRect(Win(window_), &window)) return false;
  *clientLeft = corner.x;
  *clientTop = corner.y;
  *windowLeft = window.left;
  *windowTop = window.top;
  *windowRight = window.right;
  *windowBottom = window.bottom;
  return true;
}

std::string RemoteWindow::Title() const {
  wchar_t title[512];
  if (::GetWindowTextW(Win(window_), title, 512) <= 0) return {};
  return Narrow(title);
}

std::string RemoteWindow::ItemText(int controlId) const {
  ::HWND item = ::GetDlgItem(Win(window_), controlId);
  wchar_t text[2048];
  if (!item || ::GetWindowTextW(item, text, 2048) <= 0) return {};
  return Narrow(text);
}

bool RemoteWindow::MouseMove(int x, int y) const {
  // The pointer itself goes there too: the system sends mouse moves of its
  // own (after a repaint, for instance), and one from elsewhere between a
  // press and its release would cancel a button's click.
  POINT screen{x, y};
  if (::ClientToScreen(Win(window_), &screen)) ::SetCursorPos(screen.x, screen.y);
  return Send(Win(window_), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

bool RemoteWindow::ButtonDown(int x, int y, bool right) const {
  MouseMove(x, y);
  return Send(Win(window_), right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON,
              MAKELPARAM(x, y));
}

bool RemoteWindow::ButtonUp(int x, int y, bool right) const {
  return Send(Win(window_), right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

bool RemoteWindow::PostCommand(int id) const {
  return ::PostMessageW(Win(window_), WM_COMMAND, MAKEWPARAM(id, 0), 0) != 0;
}

void RemoteWindow::Settle() const {
  // Each round trip lets the window take at least one more queued message
  // (sent messages are handled before posted ones); a repaint comes once
  // the queue is empty, and Wine shows it on the display shortly after.
  for (int i = 0; i < 12 && StillExists(); ++i) {
    Send(Win(window_), WM_NULL, 0, 0);
    ::Sleep(40);
  }
  ::Sleep(250);
}

bool RemoteWindow::StillExists() const { return ::IsWindow(Win(window_)) != 0; }

bool RemoteWindow::CaptureClient(const std::string& bmpPath, std::string* error) const {
  int width = 0;
  int height = 0;
  if (!ClientSize(&width, &height) || width <= 0 || height <= 0) {
    *error = "no client area";
    return false;
  }
  ::HDC windowDC = ::GetDC(Win(window_));
  if (!windowDC) {
    *error = "GetDC failed";
    return false;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down in memory
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ::HDC memoryDC = ::CreateCompatibleDC(windowDC);
  ::HBITMAP bitmap = ::CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = memoryDC && bitmap && bits;
  if (ok) {
    ::HGDIOBJ old = ::SelectObject(memoryDC, bitmap);
    ok = ::BitBlt(memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY) != 0;
    ::GdiFlush();
    if (ok) ok = WriteBmp(bmpPath, width, height, static_cast<const unsigned char*>(bits), (width * 3 + 3) & ~3);
    if (!ok) *error = "copying or writing the pixels failed";
    ::SelectObject(memoryDC, old);
  } else {
    *error = "no bitmap for the capture";
  }
  if (bitmap) ::DeleteObject(bitmap);
  if (memoryDC) ::DeleteDC(memoryDC);
  ::ReleaseDC(Win(window_), windowDC);
  return ok;
}

}  // namespace plat::testing
