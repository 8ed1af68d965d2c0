#include "platform/testing/program_resources.h"

#include <windows.h>

namespace plat::testing {

bool ReadEmbeddedManifest(const std::string& program, std::string* manifest) {
  // As data only: nothing of the program runs, none of its imports load.
  ::HMODULE module =
      ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return false;
  bool found = false;
  if (::HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const DWORD size = ::SizeofResource(module, resource);
    ::HGLOBAL loaded = ::LoadResource(module, resource);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (bytes && size > 0) {
      manifest->assign(static_cast<const char*>(bytes), size);
      found = true;
    }
  }
  ::FreeLibrary(module);
  return found;
}

}  // namespace plat::testing
