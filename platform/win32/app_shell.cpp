#include "platform/app_shell.h"

#include <windows.h>

#include <cstddef>

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/system_library.h"

namespace plat {
namespace {

using win32::EnterComApartment;
using win32::SystemFunction;
using win32::ToWin;
using win32::TraceHandle;

// The shell's functions are reached by address with the seam's own types;
// the record must have BROWSEINFOA's layout: seven pointer-sized members
// and an int, each member on a pointer-size boundary.
static_assert(offsetof(BROWSEINFOA, ulFlags) == 4 * sizeof(void*) &&
              offsetof(BROWSEINFOA, lpfn) == 5 * sizeof(void*) &&
              offsetof(BROWSEINFOA, iImage) == 7 * sizeof(void*) && sizeof(BROWSEINFOA) == 8 * sizeof(void*));

class ShellPicker final : public FolderPicker {
 public:
  PIDLIST_ABSOLUTE Browse(BROWSEINFOA* browseInfo) override { return SHBrowseForFolderA(browseInfo); }
  BOOL PathOf(PIDLIST_ABSOLUTE item, char* path) override { return SHGetPathFromIDListA(item, path); }
  void Free(PIDLIST_ABSOLUTE item) override { ILFree(item); }
};

class ShellOpener final : public DocumentOpener {
 public:
  BOOL OpenInDesktopProcess(const char* verb, const char* file, int showCommand) override {
    return ShellExecuteInDesktopProcess(verb, file, showCommand);
  }
};

}  // namespace

FolderPicker& ShellFolderPicker() {
  static ShellPicker picker;
  return picker;
}

DocumentOpener& ShellDocumentOpener() {
  static ShellOpener opener;
  return opener;
}

PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* browseInfo) {
  PLAT_TRACE("SHBrowseForFolderA", .Hex(TraceHandle(browseInfo->hwndOwner)).Text(browseInfo->lpszTitle)
                                       .Number(browseInfo->ulFlags));
  EnterComApartment();
  using Browse = ItemIdList*(WINAPI*)(BROWSEINFOA*);
  auto browse = SystemFunction<Browse>("shell32.dll", "SHBrowseForFolderA");
  if (!browse) return nullptr;
  return browse(browseInfo);
}

BOOL SHGetPathFromIDListA(PIDLIST_ABSOLUTE item, char* path) {
  PLAT_TRACE("SHGetPathFromIDListA");
  using GetPath = ::BOOL(WINAPI*)(const ItemIdList*, char*);
  auto getPath = SystemFunction<GetPath>("shell32.dll", "SHGetPathFromIDListA");
  if (!getPath) return kFalse;
  return getPath(item, path) ? kTrue : kFalse;
}

void ILFree(PIDLIST_ABSOLUTE item) {
  PLAT_TRACE("ILFree");
  if (!item) return;
  using Free = void(WINAPI*)(ItemIdList*);
  if (auto free = SystemFunction<Free>("shell32.dll", "ILFree")) free(item);
}

}  // namespace plat

namespace plat {

Status SHGetFolderPathA(HWND owner, int folder, void* token, DWORD flags, char* path) {
  PLAT_TRACE("SHGetFolderPathA", .Number(folder).Number(flags));
  using GetFolder = HRESULT(WINAPI*)(::HWND, int, ::HANDLE, DWORD, char*);
  auto getFolder = SystemFunction<GetFolder>("shell32.dll", "SHGetFolderPathA");
  if (!getFolder) return ERROR_INVALID_FUNCTION;
  const HRESULT result = getFolder(ToWin(owner), folder, static_cast<::HANDLE>(token), flags, path);
  return SUCCEEDED(result) ? ERROR_SUCCESS : static_cast<Status>(HRESULT_CODE(result));
}

}  // namespace plat
