// The whole discovery on a machine like a user's (the demo fixture) and on a
// registry with a large editor branch: the walk opens every key by its full
// path for each step, so its cost grows with the number of keys and values.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "platform/portable/machine.h"
#include "platform/testing/machine_setup.h"

namespace {

std::string FreshDriveC() {
  std::string folder = (std::filesystem::temp_directory_path() / "bench-c.XXXXXX").string();
  if (!mkdtemp(folder.data())) std::abort();
  plat::portable::MapDrive('C', folder);
  return folder;
}

void LoadFixture(const std::string& name) {
  plat::portable::ResetRegistry();
  const std::string dir = std::string(INSTALLER_SOURCE_DIR) + "/tests/fixtures/machines/" + name;
  std::string error;
  if (!plat::portable::LoadRegFile(dir + "/machine.reg", &error)) std::abort();
  std::ifstream dirs(dir + "/dirs.txt", std::ios::binary);
  for (std::string line; std::getline(dirs, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[1] == ':' && (line[0] == 'C' || line[0] == 'c')) {
      plat::testing::CreateFolder(line.c_str());
    }
  }
}

void BM_DiscoverDemoMachine(benchmark::State& state) {
  const std::string drive = FreshDriveC();
  LoadFixture("demo");
  for (auto _ : state) {
    discovery::InitCandidateList();
    discovery::DiscoverPluginFolders();
    benchmark::DoNotOptimize(discovery::CandidateList[0].path[0]);
  }
  std::filesystem::remove_all(drive);
}
BENCHMARK(BM_DiscoverDemoMachine);

// An editor branch of `keys` keys with eight string values each, none of
// them a folder: the walk reads everything and adds nothing.
void BM_WalkLargeBranch(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string drive = FreshDriveC();
  plat::portable::ResetRegistry();
  std::string reg = "Windows Registry Editor Version 5.00\r\n\r\n";
  for (int k = 0; k < keys; ++k) {
    reg += "[HKEY_LOCAL_MACHINE\\Software\\Adobe\\Photoshop\\" + std::to_string(k / 100) + "\\Settings" +
           std::to_string(k) + "]\r\n";
    for (int v = 0; v < 8; ++v) reg += "\"Value" + std::to_string(v) + "\"=\"C:\\\\Nowhere\\\\x\"\r\n";
  }
  std::string error;
  if (!plat::portable::LoadRegText(reg, "large.reg", &error)) std::abort();
  for (auto _ : state) {
    discovery::InitCandidateList();
    discovery::DiscoverPluginFolders();
  }
  state.SetItemsProcessed(state.iterations() * keys);
  std::filesystem::remove_all(drive);
}
BENCHMARK(BM_WalkLargeBranch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
