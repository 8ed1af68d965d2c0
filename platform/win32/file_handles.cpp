#include "platform/file_handles.h"

#include <windows.h>
#include <aclapi.h>

#include "platform/trace_record.h"

namespace plat {
namespace {

::HANDLE ToWin(HANDLE file) { return reinterpret_cast<::HANDLE>(file); }

}  // namespace

DWORD GetFinalPathNameByHandleA(HANDLE file, char* path, DWORD size, DWORD flags) {
  PLAT_TRACE("GetFinalPathNameByHandleA", .Hex(flags));
  return ::GetFinalPathNameByHandleA(ToWin(file), path, size, flags);
}

BOOL GetFileAttributesByHandle(HANDLE file, DWORD* attributes, DWORD* links) {
  PLAT_TRACE("GetFileInformationByHandle");
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(ToWin(file), &information)) return kFalse;
  *attributes = information.dwFileAttributes;
  *links = information.nNumberOfLinks;
  return kTrue;
}

BOOL IsOwnedByAdministration(HANDLE file, BOOL* administration) {
  PLAT_TRACE("GetSecurityInfo", .Text("OWNER_SECURITY_INFORMATION"));
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(ToWin(file), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS) {
    return kFalse;
  }
  bool trusted = ::IsWellKnownSid(owner, WinLocalSystemSid) || ::IsWellKnownSid(owner, WinBuiltinAdministratorsSid);
  if (!trusted) {
    // NT SERVICE\TrustedInstaller, which owns much of the system's folders.
    PSID installer = nullptr;
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    if (::AllocateAndInitializeSid(&nt, 6, 80, 956008885, 3418522649u, 1831038044, 1853292631, 2271478464u, 0, 0,
                                   &installer)) {
      trusted = ::EqualSid(owner, installer);
      ::FreeSid(installer);
    }
  }
  if (!trusted) {
    // The account running this program, and the owner it gives what it
    // makes (an elevated administrator's is the Administrators group).
    ::HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
      for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        // A SID takes at most 68 bytes: room enough for either answer.
        alignas(8) unsigned char buffer[256];
        ::DWORD size = 0;
        if (!::GetTokenInformation(token, kind, buffer, sizeof buffer, &size)) continue;
        const PSID account = kind == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid
                                               : reinterpret_cast<TOKEN_OWNER*>(buffer)->Owner;
        trusted = trusted || ::EqualSid(owner, account);
      }
      ::CloseHandle(token);
    }
  }
  ::LocalFree(descriptor);
  *administration = trusted ? kTrue : kFalse;
  return kTrue;
}

DWORD GetLongPathNameA(const char* shortPath, char* longPath, DWORD size) {
  PLAT_TRACE("GetLongPathNameA", .Text(shortPath));
  return ::GetLongPathNameA(shortPath, longPath, size);
}

}  // namespace plat
