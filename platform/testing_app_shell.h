// Test support (Windows only, traced builds): the folder picker's answers
// given by the test instead of the shell, so that the dialog's browse flow
// runs without a person at the picker; and the desktop shell's answer to
// opening a page, so that no browser is started.
#pragma once

#include <string>
#include <vector>

namespace plat::testing {

struct ScriptedPick {
  enum class Kind {
    kCancel,     // the picker returns no item list
    kNoPath,     // an item list whose path can't be obtained
    kPath,       // an item list with this path
  };
  Kind kind;
  std::string path;
};

// From now on every SHBrowseForFolderA takes the next answer (a cancel
// when none is left) instead of showing the picker; ILFree, and what
// SHGetPathFromIDListA gives, follow. An empty script ends the scripting.
void ScriptFolderPicker(std::vector<ScriptedPick> answers);
// How many pickers were asked for, and item lists freed, since scripting began.
int ScriptedPickersShown();
int ScriptedItemListsFreed();

// From now on ShellExecuteInDesktopProcess answers `desktopAnswers` and
// ShellExecuteA succeeds, neither reaching the shell; the calls are still
// traced. EndShellExecuteScript gives both back to the shell.
void ScriptShellExecute(bool desktopAnswers);
void EndShellExecuteScript();

}  // namespace plat::testing
