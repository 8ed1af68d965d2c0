// Test support (Windows only): the folder picker and the document opener
// answered by a script instead of the shell, so that the dialog's browse flow
// runs without a person at the picker and no browser is started. Both record
// their calls in the call trace as the shell's own would.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/app_shell.h"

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

// Each Browse takes the next answer (a cancel when none is left); PathOf
// and Free follow the item lists it gave.
class ScriptedFolderPicker final : public FolderPicker {
 public:
  // Replaces the answers and starts the counts again.
  void Script(std::vector<ScriptedPick> answers);

  PIDLIST_ABSOLUTE Browse(BROWSEINFOA* browseInfo) override;
  BOOL PathOf(PIDLIST_ABSOLUTE item, char* path) override;
  void Free(PIDLIST_ABSOLUTE item) override;

  // How many pickers were asked for, and item lists freed, since the script.
  int shown() const { return shown_; }
  int freed() const { return freed_; }

 private:
  std::deque<ScriptedPick> answers_;
  int shown_ = 0;
  int freed_ = 0;
};

// OpenInDesktopProcess answers `desktopAnswers`, without reaching the shell.
class ScriptedDocumentOpener final : public DocumentOpener {
 public:
  explicit ScriptedDocumentOpener(bool desktopAnswers) : desktopAnswers_(desktopAnswers) {}

  BOOL OpenInDesktopProcess(const char* verb, const char* file, int showCommand) override;

 private:
  bool desktopAnswers_;
};

}  // namespace plat::testing
