/* A minimal filter plug-in: the exported entry point an editor calls, which
   answers every selector with "no error". PLUGIN_LABEL names the build so that
   a test can tell which one an editor loaded. */
#include <stdint.h>

#ifndef PLUGIN_LABEL
#define PLUGIN_LABEL "demo plug-in"
#endif

__declspec(dllexport) void PluginMain(short selector, void* filterRecord, intptr_t* data, short* result) {
  (void)selector;
  (void)filterRecord;
  (void)data;
  if (result) *result = 0;
}

__declspec(dllexport) const char* PluginLabel(void) { return PLUGIN_LABEL; }
