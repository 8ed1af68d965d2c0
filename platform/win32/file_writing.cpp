#include "platform/file_writing.h"

#include <windows.h>

#include <cstddef>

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

BOOL RenameFileByHandle(HANDLE file, const char* newFileName, BOOL replaceIfExists) {
  PLAT_TRACE("SetFileInformationByHandle", .Text("FileRenameInfo").Text(newFileName).Number(replaceIfExists));
  // The structure ends with the new name in UTF-16, converted as the ANSI
  // calls convert their paths; they take fewer than MAX_PATH characters, and
  // so does this.
  union {
    FILE_RENAME_INFO info;
    unsigned char bytes[sizeof(FILE_RENAME_INFO) + MAX_PATH * sizeof(WCHAR)];
  } rename{};
  constexpr int kNameCapacity = (sizeof rename - offsetof(FILE_RENAME_INFO, FileName)) / sizeof(WCHAR);
  const int length = ::MultiByteToWideChar(CP_ACP, 0, newFileName, -1, rename.info.FileName, kNameCapacity);
  if (length <= 0) {
    if (::GetLastError() == ERROR_INSUFFICIENT_BUFFER) ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return kFalse;
  }
  rename.info.ReplaceIfExists = replaceIfExists ? TRUE : FALSE;
  rename.info.RootDirectory = nullptr;
  rename.info.FileNameLength = static_cast<DWORD>(length - 1) * sizeof(WCHAR);
  return ::SetFileInformationByHandle(ToWin(file), FileRenameInfo, &rename.info, sizeof rename) ? kTrue : kFalse;
}

BOOL DeleteFileByHandle(HANDLE file) {
  PLAT_TRACE("SetFileInformationByHandle", .Text("FileDispositionInfo"));
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return ::SetFileInformationByHandle(ToWin(file), FileDispositionInfo, &disposition, sizeof disposition) ? kTrue
                                                                                                          : kFalse;
}

DWORD GetFileAttributesA(const char* fileName) {
  PLAT_TRACE("GetFileAttributesA", .Text(fileName));
  return ::GetFileAttributesA(fileName);
}

}  // namespace plat
