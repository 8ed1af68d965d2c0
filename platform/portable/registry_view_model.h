// The portable registry's model of the two registry views (registry_view.h):
// which program it stands for, and where a key of HKEY_LOCAL_MACHINE lives
// in the view that an open or create asks for.
#pragma once

#include "platform/portable/registry_tree.h"
#include "platform/types.h"

namespace plat::portable {

inline constexpr char kWow64Node[] = "WOW6432Node";

enum class ModelledProgram {
  Program64,             // a 64-bit program (the default)
  Program32OnWindows64,  // a 32-bit program on 64-bit Windows
  Program32OnWindows32,  // a 32-bit program on 32-bit Windows: one view
};

// Tests choose the program the backend stands for; it stays until changed.
void ModelProgram(ModelledProgram program);
ModelledProgram CurrentModelledProgram();

// Rewrites a path below HKEY_LOCAL_MACHINE to the key it names in the view
// that samDesired asks for (the program's own without a view flag).
// ERROR_INVALID_PARAMETER when both view flags are given.
Status ApplyRegistryView(DWORD samDesired, KeyPath* path);

}  // namespace plat::portable
