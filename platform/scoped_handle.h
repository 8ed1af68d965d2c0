// A kernel object handle (an open file), closed when its owner goes.
#pragma once

#include "platform/handle.h"
#include "platform/owned_handle.h"

namespace plat {

struct KernelHandleTraits {
  using Handle = HANDLE;
  static HANDLE Empty() { return InvalidHandleValue(); }
  // CreateFileA fails with INVALID_HANDLE_VALUE, other calls with null.
  static bool IsLive(HANDLE handle) { return handle != nullptr && handle != InvalidHandleValue(); }
  static bool Close(HANDLE handle) { return CloseHandle(handle) != kFalse; }
};

using ScopedHandle = OwnedHandle<KernelHandleTraits>;

}  // namespace plat
