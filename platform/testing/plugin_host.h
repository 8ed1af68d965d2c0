// Test support (Windows only): loads a filter plug-in into this process and
// calls its entry point, as an image editor does.
#pragma once

#include <string>

namespace plat::testing {

class PluginHost {
 public:
  PluginHost() = default;
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;
  ~PluginHost();

  // Loads the DLL at `windowsPath` and finds its "PluginMain" export. On
  // failure `error` names the step and the system's error code.
  bool Load(const char* windowsPath, std::string* error);

  // Calls PluginMain(selector, no filter record, data, result) and answers
  // what it left in `result`.
  short Call(short selector);

  // The text of the plug-in's optional "PluginLabel" export, or "".
  std::string Label() const;

 private:
  void* module_ = nullptr;
  void* entry_ = nullptr;
};

}  // namespace plat::testing
