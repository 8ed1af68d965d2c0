// The folder picker's scripted answers (test builds only): kept by
// app_shell.cpp, set by platform/win32/testing_app_shell.cpp.
#pragma once

#include <deque>

#include "platform/testing_app_shell.h"

namespace plat::win32 {

struct FolderPickerScript {
  bool active = false;
  std::deque<testing::ScriptedPick> answers;
  int shown = 0;
  int freed = 0;
};

FolderPickerScript& TheFolderPickerScript();

struct ShellExecuteScript {
  bool active = false;
  bool desktopAnswers = false;
};

ShellExecuteScript& TheShellExecuteScript();

}  // namespace plat::win32
