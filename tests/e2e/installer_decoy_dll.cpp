// A decoy DLL for the DLL-planting test: built under the name of a system
// DLL (DECOY_NAME) and put beside the installer, it records that it was
// loaded by writing DECOY_MARKER. It has none of the real DLL's exports.
#include <cstdio>

extern "C" __attribute__((dllexport)) int DecoyLoaded() { return 1; }

#ifdef __i386__
#define DECOY_STDCALL __attribute__((stdcall))
#else
#define DECOY_STDCALL
#endif

extern "C" DECOY_STDCALL int DllMain(void*, unsigned long reason, void*) {
  constexpr unsigned long kProcessAttach = 1;
  if (reason == kProcessAttach) {
    if (std::FILE* marker = std::fopen(DECOY_MARKER, "ab")) {
      std::fputs(DECOY_NAME " loaded\n", marker);
      std::fclose(marker);
    }
  }
  return 1;
}
