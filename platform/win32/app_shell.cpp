#include "platform/app_shell.h"

#include <windows.h>

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/system_library.h"
#ifdef PLATFORM_TRACE
#include "platform/win32/app_shell_script.h"
#endif

#ifdef PLATFORM_SHELL_IMPORTED
// Test builds only (the end-to-end test's control program): SHELL32 is
// imported by the program, as a program without the run-time loading
// would, so that it is loaded at start-up by the ordinary search.
extern "C" __declspec(dllimport) void* WINAPI SHBrowseForFolderA(void*);
// Referenced, so that the linker keeps the import.
__attribute__((used)) void* const kShellImported = reinterpret_cast<void*>(&::SHBrowseForFolderA);
#endif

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

#ifdef PLATFORM_TRACE
// A scripted item list: its address is all that the caller sees.
struct ScriptedItem {
  testing::ScriptedPick pick;
};
#endif

}  // namespace

#ifdef PLATFORM_TRACE
namespace win32 {
FolderPickerScript& TheFolderPickerScript() {
  static FolderPickerScript script;
  return script;
}
ShellExecuteScript& TheShellExecuteScript() {
  static ShellExecuteScript script;
  return script;
}
}  // namespace win32
#endif

PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* browseInfo) {
  PLAT_TRACE("SHBrowseForFolderA", .Hex(TraceHandle(browseInfo->hwndOwner)).Text(browseInfo->lpszTitle)
                                       .Number(browseInfo->ulFlags));
#ifdef PLATFORM_TRACE
  if (auto& script = win32::TheFolderPickerScript(); script.active) {
    ++script.shown;
    if (script.answers.empty()) return nullptr;
    testing::ScriptedPick pick = script.answers.front();
    script.answers.pop_front();
    if (pick.kind == testing::ScriptedPick::Kind::kCancel) return nullptr;
    return reinterpret_cast<PIDLIST_ABSOLUTE>(new ScriptedItem{pick});
  }
#endif
  EnterComApartment();
  using Browse = ItemIdList*(WINAPI*)(BROWSEINFOA*);
  auto browse = SystemFunction<Browse>("shell32.dll", "SHBrowseForFolderA");
  if (!browse) return nullptr;
  return browse(browseInfo);
}

BOOL SHGetPathFromIDListA(PIDLIST_ABSOLUTE item, char* path) {
  PLAT_TRACE("SHGetPathFromIDListA");
#ifdef PLATFORM_TRACE
  if (win32::TheFolderPickerScript().active) {
    const auto* scripted = reinterpret_cast<const ScriptedItem*>(item);
    path[0] = '\0';
    if (scripted->pick.kind != testing::ScriptedPick::Kind::kPath) return kFalse;
    const std::size_t length = std::min<std::size_t>(scripted->pick.path.size(), MAX_PATH - 1);
    std::memcpy(path, scripted->pick.path.data(), length);
    path[length] = '\0';
    return kTrue;
  }
#endif
  using GetPath = ::BOOL(WINAPI*)(const ItemIdList*, char*);
  auto getPath = SystemFunction<GetPath>("shell32.dll", "SHGetPathFromIDListA");
  if (!getPath) return kFalse;
  return getPath(item, path) ? kTrue : kFalse;
}

void ILFree(PIDLIST_ABSOLUTE item) {
  PLAT_TRACE("ILFree");
#ifdef PLATFORM_TRACE
  if (auto& script = win32::TheFolderPickerScript(); script.active) {
    if (item) ++script.freed;
    delete reinterpret_cast<ScriptedItem*>(item);
    return;
  }
#endif
  if (!item) return;
  using Free = void(WINAPI*)(ItemIdList*);
  if (auto free = SystemFunction<Free>("shell32.dll", "ILFree")) free(item);
}

HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters,
                        const char* directory, int showCommand) {
  PLAT_TRACE("ShellExecuteA", .Hex(TraceHandle(owner)).Text(verb).Text(file).Text(parameters).Text(directory)
                                  .Number(showCommand));
#ifdef PLATFORM_TRACE
  if (win32::TheShellExecuteScript().active) return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(42));
#endif
  EnterComApartment();
  using Execute = ::HINSTANCE(WINAPI*)(::HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  auto execute = SystemFunction<Execute>("shell32.dll", "ShellExecuteA");
  if (!execute) return nullptr;
  return reinterpret_cast<HINSTANCE>(execute(ToWin(owner), verb, file, parameters, directory, showCommand));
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
