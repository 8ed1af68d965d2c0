// Drawing resources given back at scope end: a GDI object deleted, a window's
// drawing context (GetDC) released, an object selected into a drawing context
// and the one it replaced selected back. Windows-only, as the skin is.
#pragma once

#include <utility>

#include "platform/gdi.h"
#include "platform/owned_handle.h"
#include "platform/user.h"

namespace plat {

template <typename Object>
struct GdiObjectTraits {
  using Handle = Object;
  static Object Empty() { return nullptr; }
  static bool IsLive(Object object) { return object != nullptr; }
  static bool Close(Object object) { return DeleteObject(object) != kFalse; }
};

// A bitmap, font or other GDI object, deleted when its owner goes. It must
// not be selected into a drawing context by then.
template <typename Object>
using ScopedGdiObject = OwnedHandle<GdiObjectTraits<Object>>;

// The drawing context of a window's client area (of the screen for a null
// window), released when its owner goes. An empty one holds nothing.
class WindowDC {
 public:
  WindowDC() = default;
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() { Reset(); }
  WindowDC(WindowDC&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDC& operator=(WindowDC&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  void Reset() {
    if (const HDC dc = std::exchange(dc_, nullptr)) ReleaseDC(window_, dc);
  }

  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// Selects an object into a drawing context for the scope and then selects
// back the one it replaced, so the context leaves as it came. A null object
// selects nothing. The drawing context must outlive the selection.
class ObjectSelection {
 public:
  ObjectSelection(HDC dc, HGDIOBJ object) : dc_(dc), replaced_(object ? SelectObject(dc, object) : nullptr) {}
  ~ObjectSelection() {
    if (replaced_) SelectObject(dc_, replaced_);
  }
  ObjectSelection(ObjectSelection&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), replaced_(std::exchange(other.replaced_, nullptr)) {}
  ObjectSelection& operator=(ObjectSelection&&) = delete;
  ObjectSelection(const ObjectSelection&) = delete;
  ObjectSelection& operator=(const ObjectSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ replaced_;
};

}  // namespace plat
