// The name normalisation and check that every payload resource goes through.
#include <benchmark/benchmark.h>

#include <cstring>

#include "install/resource_name.h"

namespace {

void BM_NormaliseResourceName(benchmark::State& state) {
  static const char* const kNames[] = {"QUILLMAR++.8BF", "PRESETS__SKETCHES:BIN", "V1.0_README.TXT",
                                       "MY_VERY___LONG_FILTER_NAME_WITH_MANY_WORDS.8BF"};
  char buffer[400];
  for (auto _ : state) {
    for (const char* name : kNames) {
      std::strcpy(buffer, name);
      benchmark::DoNotOptimize(install::NormaliseResourceName(buffer));
    }
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_NormaliseResourceName);

}  // namespace
