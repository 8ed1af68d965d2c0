#include "platform/testing/scripted_shell.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/trace_record.h"
#include "platform/win32/gdi_handles.h"

namespace plat::testing {
namespace {

using win32::TraceHandle;

// A scripted item list: its address is all that the caller sees.
struct ScriptedItem {
  ScriptedPick pick;
};

}  // namespace

void ScriptedFolderPicker::Script(std::vector<ScriptedPick> answers) {
  answers_.assign(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
  shown_ = 0;
  freed_ = 0;
}

PIDLIST_ABSOLUTE ScriptedFolderPicker::Browse(BROWSEINFOA* browseInfo) {
  PLAT_TRACE("SHBrowseForFolderA", .Hex(TraceHandle(browseInfo->hwndOwner)).Text(browseInfo->lpszTitle)
                                       .Number(browseInfo->ulFlags));
  ++shown_;
  if (answers_.empty()) return nullptr;
  ScriptedPick pick = std::move(answers_.front());
  answers_.pop_front();
  if (pick.kind == ScriptedPick::Kind::kCancel) return nullptr;
  return reinterpret_cast<PIDLIST_ABSOLUTE>(new ScriptedItem{std::move(pick)});
}

BOOL ScriptedFolderPicker::PathOf(PIDLIST_ABSOLUTE item, char* path) {
  PLAT_TRACE("SHGetPathFromIDListA");
  const auto* scripted = reinterpret_cast<const ScriptedItem*>(item);
  path[0] = '\0';
  if (scripted->pick.kind != ScriptedPick::Kind::kPath) return kFalse;
  const std::size_t length = std::min<std::size_t>(scripted->pick.path.size(), MAX_PATH - 1);
  std::memcpy(path, scripted->pick.path.data(), length);
  path[length] = '\0';
  return kTrue;
}

void ScriptedFolderPicker::Free(PIDLIST_ABSOLUTE item) {
  PLAT_TRACE("ILFree");
  if (item) ++freed_;
  delete reinterpret_cast<ScriptedItem*>(item);
}

BOOL ScriptedDocumentOpener::OpenInDesktopProcess(const char* verb, const char* file, int showCommand) {
  PLAT_TRACE("ShellExecuteInDesktopProcess", .Text(verb).Text(file).Number(showCommand));
  return desktopAnswers_ ? kTrue : kFalse;
}

}  // namespace plat::testing
