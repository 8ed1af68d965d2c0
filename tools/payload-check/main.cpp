// payload-check: the build's check of a payload folder, run on the build
// machine with the installer's own decision code (the portable backend's
// resource table stands in for the program's resources).
//   payload-check LIST
// LIST holds one line per payload file: the resource type, a tab, the
// resource name, a tab, the file's path (the build writes it from the same
// rule as the resource statements). Prints one line per finding, naming the file and the reason;
// exits 0 when there is none, 1 when there are findings, 2 when the list or
// a file can't be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "install/install_path.h"
#include "install/payload_architecture.h"
#include "install/payload_check.h"
#include "install/resource_decision.h"
#include "install/skip_list.h"
#include "platform/module.h"
#include "platform/portable/resource_table.h"

namespace {

struct PayloadFile {
  plat::WORD type;
  std::string resource;
  std::string path;
  std::vector<plat::BYTE> bytes;
};

bool ReadBytes(const std::string& path, std::vector<plat::BYTE>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: payload-check LIST (lines: resource type, a tab, resource name, a tab, the file's path)\n",
               stderr);
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "payload-check: cannot read %s\n", argv[1]);
    return 2;
  }
  std::vector<PayloadFile> files;
  for (std::string line; std::getline(list, line);) {
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    const std::size_t second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    const int type = std::atoi(line.substr(0, tab).c_str());
    if (second == std::string::npos || type <= 0 || type > 0xFFFF) {
      std::fprintf(stderr, "payload-check: not a line of type, tab, name, tab, path: \"%s\"\n", line.c_str());
      return 2;
    }
    PayloadFile file{static_cast<plat::WORD>(type), line.substr(tab + 1, second - tab - 1), line.substr(second + 1), {}};
    if (!ReadBytes(file.path, &file.bytes)) {
      std::fprintf(stderr, "payload-check: cannot read %s\n", file.path.c_str());
      return 2;
    }
    files.push_back(std::move(file));
  }

  std::vector<plat::portable::ResourceEntry> table;
  std::map<std::string, std::string> pathOf;
  for (const PayloadFile& file : files) {
    table.push_back({file.type, file.resource.c_str(), file.bytes.data(), static_cast<plat::DWORD>(file.bytes.size())});
    pathOf[install::PayloadResourceText(plat::MakeIntResourceA(file.type), file.resource.c_str())] = file.path;
  }
  plat::portable::SetResourceTable(table.data(), table.size());

  // Every component selected, the folder a typical one.
  install::InitSkipList();
  std::strcpy(install::InstallPath, install::TypicalInstallFolder().c_str());
  const std::vector<install::PayloadFinding> findings = install::CheckPayload(plat::GetModuleHandleA(nullptr));
  for (const install::PayloadFinding& finding : findings) {
    if (finding.resource.empty()) {
      std::printf("%s\n", finding.reason.c_str());
    } else {
      const auto path = pathOf.find(finding.resource);
      const std::string file = path != pathOf.end() ? path->second : finding.resource;
      std::printf("payload file %s: %s\n", file.c_str(), finding.reason.c_str());
    }
  }
  return findings.empty() ? 0 : 1;
}
