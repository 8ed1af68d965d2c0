#include "platform/file_handles.h"

#include <windows.h>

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

BOOL DeleteFileByHandle(HANDLE file) {
  PLAT_TRACE("SetFileInformationByHandle", .Text("FileDispositionInfo"));
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return ::SetFileInformationByHandle(ToWin(file), FileDispositionInfo, &disposition, sizeof disposition) ? kTrue
                                                                                                          : kFalse;
}

DWORD GetLongPathNameA(const char* shortPath, char* longPath, DWORD size) {
  PLAT_TRACE("GetLongPathNameA", .Text(shortPath));
  return ::GetLongPathNameA(shortPath, longPath, size);
}

}  // namespace plat
