#include "platform/testing_app_shell.h"

#include "platform/win32/app_shell_script.h"

namespace plat::testing {

void ScriptFolderPicker(std::vector<ScriptedPick> answers) {
  auto& script = win32::TheFolderPickerScript();
  script.active = !answers.empty();
  script.answers.assign(answers.begin(), answers.end());
  script.shown = 0;
  script.freed = 0;
}

int ScriptedPickersShown() { return win32::TheFolderPickerScript().shown; }
int ScriptedItemListsFreed() { return win32::TheFolderPickerScript().freed; }

void ScriptShellExecute(bool desktopAnswers) { win32::TheShellExecuteScript() = {true, desktopAnswers}; }

void EndShellExecuteScript() { win32::TheShellExecuteScript() = {}; }

}  // namespace plat::testing
