// A stand-in image editor for the tests: loads a filter plug-in, calls its
// entry point, and can keep it loaded while a test works on its file.
//   plugin-host PLUGIN               load, call once, exit
//   plugin-host PLUGIN RELEASE-FILE  load, call, create RELEASE-FILE.ready,
//                                    wait until RELEASE-FILE exists, call again
// Prints what it did; exits 0 when every call answered 0, 1 when loading
// failed, 2 on a bad command line, 3 when a call answered otherwise, 4 when
// the release file never came (two minutes).
#include <cstdio>
#include <string>

#include "platform/file_writing.h"
#include "platform/testing/machine_setup.h"
#include "platform/testing/plugin_host.h"
#include "platform/user.h"

namespace {

bool Exists(const std::string& windowsPath) {
  return plat::GetFileAttributesA(windowsPath.c_str()) != plat::INVALID_FILE_ATTRIBUTES;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: plugin-host PLUGIN [RELEASE-FILE]\n");
    return 2;
  }
  plat::testing::PluginHost host;
  std::string error;
  if (!host.Load(argv[1], &error)) {
    std::printf("not loaded: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::printf("loaded: %s (%s)\n", argv[1], host.Label().c_str());
  short result = host.Call(0);
  std::printf("entry answered %d\n", result);
  std::fflush(stdout);
  if (result != 0) return 3;
  if (argc == 2) return 0;

  const std::string release = argv[2];
  const std::string ready = release + ".ready";
  if (!plat::testing::WriteWholeFile(ready.c_str(), "loaded", 6)) return 1;
  for (int waited = 0; !Exists(release); ++waited) {
    if (waited == 1200) return 4;
    plat::Sleep(100);
  }
  result = host.Call(0);
  std::printf("entry answered %d again\n", result);
  return result == 0 ? 0 : 3;
}
