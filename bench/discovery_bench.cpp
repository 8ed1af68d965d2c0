// The whole discovery on a machine like a user's (the demo fixture, and a
// workstation of 2026 whose editors the later searches find) and on a
// registry with a large editor branch: the walk opens every key by its full
// path for each step, so its cost grows with the number of keys and values.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  // Lines WINDOWS-PATH=FILE: the fixture's file in place (drive C: only).
  std::ifstream files(dir + "/files.txt", std::ios::binary);
  for (std::string line; std::getline(files, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.rfind('=');
    if (equals == std::string::npos || line.size() < 2 || line[1] != ':' || (line[0] != 'C' && line[0] != 'c')) continue;
    std::ifstream source(dir + "/" + line.substr(equals + 1), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    const std::string target = line.substr(0, equals);
    const std::size_t slash = target.rfind('\\');
    plat::testing::CreateFolder(target.substr(0, slash).c_str());
    if (!plat::testing::WriteWholeFile(target.c_str(), bytes.data(), bytes.size())) std::abort();
  }
}

void BM_DiscoverMachine(benchmark::State& state, const char* fixture) {
  const std::string drive = FreshDriveC();
  LoadFixture(fixture);
  for (auto _ : state) {
    discovery::InitCandidateList();
    discovery::DiscoverPluginFolders();
    benchmark::DoNotOptimize(discovery::CandidateList[0].path[0]);
  }
  std::filesystem::remove_all(drive);
}
BENCHMARK_CAPTURE(BM_DiscoverMachine, demo, "demo");
BENCHMARK_CAPTURE(BM_DiscoverMachine, workstation_2026, "workstation-2026");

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
