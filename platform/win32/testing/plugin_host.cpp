#include "platform/testing/plugin_host.h"

#include <windows.h>

#include <cstdint>

namespace plat::testing {
namespace {

// The entry point every filter plug-in exports, with the C calling convention.
using PluginEntry = void (*)(short selector, void* filterRecord, std::intptr_t* data, short* result);
using LabelExport = const char* (*)();

}  // namespace

PluginHost::~PluginHost() {
  if (module_) ::FreeLibrary(static_cast<HMODULE>(module_));
}

bool PluginHost::Load(const char* windowsPath, std::string* error) {
  // Only the plug-in's own folder joins the search, as editors load them.
  HMODULE module = ::LoadLibraryExA(windowsPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    if (error) *error = "LoadLibraryExA failed with error " + std::to_string(::GetLastError());
    return false;
  }
  FARPROC entry = ::GetProcAddress(module, "PluginMain");
  if (!entry) {
    if (error) *error = "no PluginMain export (error " + std::to_string(::GetLastError()) + ")";
    ::FreeLibrary(module);
    return false;
  }
  module_ = module;
  entry_ = reinterpret_cast<void*>(entry);
  return true;
}

short PluginHost::Call(short selector) {
  std::intptr_t data = 0;
  short result = -1;
  reinterpret_cast<PluginEntry>(entry_)(selector, nullptr, &data, &result);
  return result;
}

std::string PluginHost::Label() const {
  if (!module_) return "";
  FARPROC label = ::GetProcAddress(static_cast<HMODULE>(module_), "PluginLabel");
  if (!label) return "";
  const char* text = reinterpret_cast<LabelExport>(reinterpret_cast<void*>(label))();
  return text ? text : "";
}

}  // namespace plat::testing
