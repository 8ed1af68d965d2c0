// One handle with one owner: closed when the owner goes, unless handed on
// first. Move-only, so a handle is never closed twice. The traits name the
// handle type, its empty value, whether a value is a live handle and how it
// is closed; the registry key, kernel handle and GDI object owners below are
// this template with their own traits.
#pragma once

#include <utility>

namespace plat {

template <typename Traits>
class OwnedHandle {
 public:
  using Handle = typename Traits::Handle;

  OwnedHandle() = default;
  explicit OwnedHandle(Handle handle) : handle_(handle) {}
  ~OwnedHandle() { Reset(); }
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.Release()) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return Traits::IsLive(handle_); }

  // For an open or create call to fill in; whatever was held is closed first.
  Handle* Receive() {
    Reset();
    return &handle_;
  }
  // Closes the handle now; false when there was none or closing failed (the
  // thread's last error then says why).
  bool Close() {
    const Handle handle = Release();
    return Traits::IsLive(handle) && Traits::Close(handle);
  }
  // Closes what is held and takes `handle` instead.
  void Reset(Handle handle = Traits::Empty()) {
    const Handle old = std::exchange(handle_, handle);
    if (Traits::IsLive(old)) Traits::Close(old);
  }
  // Hands the handle on: the caller closes it.
  Handle Release() { return std::exchange(handle_, Traits::Empty()); }

 private:
  Handle handle_ = Traits::Empty();
};

}  // namespace plat
