// The two registry views of 64-bit Windows, as the portable registry models
// them: the 32-bit view of HKEY_LOCAL_MACHINE\SOFTWARE lives under
// SOFTWARE\WOW6432Node, except for the keys Windows shares between the views.
#include "platform/registry_view.h"

#include "platform/portable/code_page_1252.h"
#include "platform/portable/registry_view_model.h"

namespace plat {
namespace {

portable::ModelledProgram& Modelled() {
  static portable::ModelledProgram program = portable::ModelledProgram::Program64;
  return program;
}

// Keys below HKEY_LOCAL_MACHINE\SOFTWARE that both views share (Windows 7
// and later). Of Classes, a few COM subkeys are kept per view; nothing here
// reads them, so the model shares the whole of Classes.
constexpr const char* kSharedSoftwareKeys[] = {"Classes", "Clients", "Policies", "RegisteredApplications"};

}  // namespace

RegistryViews ProgramRegistryViews() {
  switch (Modelled()) {
    case portable::ModelledProgram::Program64:
      return RegistryViews{{RegistryView::View64, RegistryView::View32}, 2};
    case portable::ModelledProgram::Program32OnWindows64:
      return RegistryViews{{RegistryView::View32, RegistryView::View64}, 2};
    case portable::ModelledProgram::Program32OnWindows32: break;
  }
  return RegistryViews{{RegistryView::Default, RegistryView::Default}, 1};
}

namespace portable {

void ModelProgram(ModelledProgram program) { Modelled() = program; }

ModelledProgram CurrentModelledProgram() { return Modelled(); }

Status ApplyRegistryView(DWORD samDesired, KeyPath* path) {
  const DWORD flags = samDesired & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  if (flags == (KEY_WOW64_32KEY | KEY_WOW64_64KEY)) return ERROR_INVALID_PARAMETER;
  if (Modelled() == ModelledProgram::Program32OnWindows32) return ERROR_SUCCESS;  // one view: flags ignored
  const bool view32 = flags == KEY_WOW64_32KEY ||
                      (flags == 0 && Modelled() == ModelledProgram::Program32OnWindows64);
  if (!view32 || path->empty() || !cp1252::SameName((*path)[0], "SOFTWARE")) return ERROR_SUCCESS;
  if (path->size() > 1) {
    if (cp1252::SameName((*path)[1], kWow64Node)) return ERROR_SUCCESS;
    for (const char* shared : kSharedSoftwareKeys) {
      if (cp1252::SameName((*path)[1], shared)) return ERROR_SUCCESS;
    }
  }
  path->insert(path->begin() + 1, kWow64Node);
  return ERROR_SUCCESS;
}

}  // namespace portable
}  // namespace plat
