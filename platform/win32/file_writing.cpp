#include "platform/file_writing.h"

#include <windows.h>

#include "platform/trace_record.h"

namespace plat {
namespace {

::HANDLE ToWin(HANDLE file) { return reinterpret_cast<::HANDLE>(file); }

}  // namespace

HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile) {
  PLAT_TRACE("CreateFileA",
             .Text(fileName).Hex(desiredAccess).Number(shareMode).Number(creationDisposition).Hex(flagsAndAttributes));
  return reinterpret_cast<HANDLE>(::CreateFileA(fileName, desiredAccess, shareMode,
                                                static_cast<LPSECURITY_ATTRIBUTES>(securityAttributes),
                                                creationDisposition, flagsAndAttributes, ToWin(templateFile)));
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* overlapped) {
  PLAT_TRACE("WriteFile", .Number(bytesToWrite));
  ::DWORD written = 0;
  const BOOL ok = ::WriteFile(ToWin(file), buffer, bytesToWrite, &written, static_cast<LPOVERLAPPED>(overlapped));
  if (bytesWritten) *bytesWritten = written;
  return ok ? kTrue : kFalse;
}

BOOL FlushFileBuffers(HANDLE file) {
  PLAT_TRACE("FlushFileBuffers");
  return ::FlushFileBuffers(ToWin(file)) ? kTrue : kFalse;
}

BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD flags) {
  PLAT_TRACE("MoveFileExA", .Text(existingFileName).Text(newFileName).Hex(flags));
  return ::MoveFileExA(existingFileName, newFileName, flags) ? kTrue : kFalse;
}

BOOL DeleteFileA(const char* fileName) {
  PLAT_TRACE("DeleteFileA", .Text(fileName));
  return ::DeleteFileA(fileName) ? kTrue : kFalse;
}

DWORD GetFileAttributesA(const char* fileName) {
  PLAT_TRACE("GetFileAttributesA", .Text(fileName));
  return ::GetFileAttributesA(fileName);
}

}  // namespace plat
