// Kernel object handles and the thread's last error, shared by the seam's
// file operations (and any other kernel objects the program uses).
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace plat {

struct KernelObject;
using HANDLE = KernelObject*;

inline HANDLE InvalidHandleValue() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)); }
#ifndef INVALID_HANDLE_VALUE
inline const HANDLE INVALID_HANDLE_VALUE = InvalidHandleValue();
#endif

BOOL CloseHandle(HANDLE object);

// The error code of the calling thread's last failed call.
DWORD GetLastError();

}  // namespace plat
