// Shell services (SHELL32) of the installer: the folder picker, the path of
// the folder it returns, and opening a web page. SHELL32 is not imported by
// the program: the backend loads it from the system folder on first use.
#pragma once

#include "platform/gdi_types.h"

namespace plat {

// An item list that the picker returns; opaque, freed with ILFree.
struct ItemIdList;
using PIDLIST_ABSOLUTE = ItemIdList*;

using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

// Laid out as Windows' BROWSEINFOA. The callback must stay null: the
// backend passes no callback through.
struct BROWSEINFOA {
  HWND hwndOwner;
  const ItemIdList* pidlRoot;
  char* pszDisplayName;  // receives the picked folder's display name (260 characters at most)
  const char* lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
};

#ifndef BIF_RETURNONLYFSDIRS
inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
#endif
#ifndef MAX_PATH
inline constexpr int MAX_PATH = 260;
#endif
#ifndef SW_SHOWMAXIMIZED
inline constexpr int SW_SHOWMAXIMIZED = 3;
#endif

// The picked folder's item list, or null when the user cancelled (or the
// shell can't be loaded).
PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* browseInfo);
// Writes the file-system path of the item (MAX_PATH characters at most, NUL
// included) into path; false when the item has none.
BOOL SHGetPathFromIDListA(PIDLIST_ABSOLUTE item, char* path);
void ILFree(PIDLIST_ABSOLUTE item);

// Opens file with the verb's handler in the desktop's own shell process,
// through the shell windows' automation (the desktop folder view's
// ShellExecute): the handler runs with the rights of the desktop's user, not
// with an elevated program's. False when that route doesn't answer (no
// desktop shell, or one without that automation).
BOOL ShellExecuteInDesktopProcess(const char* verb, const char* file, int showCommand);

// The folder picker as the installer window asks it: three steps, each a
// shell call in the program (ShellFolderPicker), answered by a script in
// tests (platform/testing/scripted_shell.h).
class FolderPicker {
 public:
  // SHBrowseForFolderA: the picked folder's item list, or null for a cancel.
  virtual PIDLIST_ABSOLUTE Browse(BROWSEINFOA* browseInfo) = 0;
  // SHGetPathFromIDListA: the item's path (MAX_PATH characters at most).
  virtual BOOL PathOf(PIDLIST_ABSOLUTE item, char* path) = 0;
  // ILFree.
  virtual void Free(PIDLIST_ABSOLUTE item) = 0;

 protected:
  ~FolderPicker() = default;
};

// The shell's own picker: the three calls above.
FolderPicker& ShellFolderPicker();

// Opening a document (a web page) with the shell: in the desktop's own
// shell process only (ShellDocumentOpener), answered by a script in tests.
// There is no route through the program itself: the handler would run
// elevated.
class DocumentOpener {
 public:
  virtual BOOL OpenInDesktopProcess(const char* verb, const char* file, int showCommand) = 0;

 protected:
  ~DocumentOpener() = default;
};

DocumentOpener& ShellDocumentOpener();

#ifndef CSIDL_PROGRAM_FILES
inline constexpr int CSIDL_PROGRAM_FILES = 0x0026;
#endif
#ifndef CSIDL_WINDOWS
inline constexpr int CSIDL_WINDOWS = 0x0024;
#endif
// The folder of a CSIDL (MAX_PATH characters at most, NUL included); 0 on
// success. SHELL32 is loaded from the system folder on first use.
Status SHGetFolderPathA(HWND owner, int folder, void* token, DWORD flags, char* path);

}  // namespace plat
