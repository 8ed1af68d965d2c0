#include "platform/app_process.h"

#include <windows.h>
#include <sddl.h>

#include "platform/trace_record.h"

namespace plat {

HANDLE CreateMutexA(const void* security, BOOL initialOwner, const char* name) {
  PLAT_TRACE("CreateMutexA", .Number(initialOwner).Text(name));
  return reinterpret_cast<HANDLE>(
      ::CreateMutexA(static_cast<LPSECURITY_ATTRIBUTES>(const_cast<void*>(security)), initialOwner, name));
}

BOOL ReleaseMutex(HANDLE mutex) {
  PLAT_TRACE("ReleaseMutex");
  return ::ReleaseMutex(reinterpret_cast<::HANDLE>(mutex));
}

BOOL CreateDirectoryA(const char* path, const void* security) {
  PLAT_TRACE("CreateDirectoryA", .Text(path));
  return ::CreateDirectoryA(path, static_cast<LPSECURITY_ATTRIBUTES>(const_cast<void*>(security)));
}

BOOL CreateProtectedDirectoryA(const char* path, const char* accessList) {
  PLAT_TRACE("CreateProtectedDirectoryA", .Text(path).Text(accessList));
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(accessList, SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    return FALSE;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  const BOOL created = ::CreateDirectoryA(path, &attributes);
  const DWORD error = ::GetLastError();
  ::LocalFree(descriptor);
  ::SetLastError(error);
  return created;
}

BOOL SetDefaultDllDirectories(DWORD directoryFlags) {
  PLAT_TRACE("SetDefaultDllDirectories", .Hex(directoryFlags));
  // Looked up in KERNEL32, which every process has loaded: asking loads
  // nothing, and a system without the call runs on.
  using Setter = BOOL(WINAPI*)(DWORD);
  ::HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  if (!kernel) return FALSE;
  auto setter = reinterpret_cast<Setter>(reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
  return setter ? setter(directoryFlags) : FALSE;
}

BOOL EnableRedirectionGuard() {
  PLAT_TRACE("SetProcessMitigationPolicy", .Text("ProcessRedirectionTrustPolicy").Hex(1));
  using Setter = BOOL(WINAPI*)(int, void*, SIZE_T);
  ::HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  if (!kernel) return FALSE;
  auto setter =
      reinterpret_cast<Setter>(reinterpret_cast<void*>(::GetProcAddress(kernel, "SetProcessMitigationPolicy")));
  // ProcessRedirectionTrustPolicy (16); flag bit 0: EnforceRedirectionTrust.
  constexpr int kRedirectionTrustPolicy = 16;
  DWORD flags = 0x1;
  return setter ? setter(kRedirectionTrustPolicy, &flags, sizeof flags) : FALSE;
}

BOOL SetDllDirectoryA(const char* path) {
  PLAT_TRACE("SetDllDirectoryA", .Text(path));
  return ::SetDllDirectoryA(path);
}

unsigned int SetErrorMode(unsigned int mode) {
  PLAT_TRACE("SetErrorMode", .Hex(mode));
  return ::SetErrorMode(mode);
}

unsigned int GetErrorMode() { return ::GetErrorMode(); }

}  // namespace plat
