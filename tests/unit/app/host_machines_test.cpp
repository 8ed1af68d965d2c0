// The machines of the chosen folder's editor: the list entry of that folder,
// however /DIR spelt it, else the system's own.
#include <gtest/gtest.h>

#include <cstring>

#include "app/host_machines.h"
#include "discovery/candidate_list.h"
#include "install/install_path.h"

namespace {

TEST(MachinesOfInstallPath, TheEntryOfTheFolderInAnyCaseGivesItsEditorsMachines) {
  discovery::InitCandidateList();
  discovery::FolderCandidate& entry = discovery::CandidateList[0];
  std::strcpy(entry.path, "C:\\Program Files (X86)\\Adobe\\Photoshop Cs2\\Plug-Ins\\");
  entry.machines = discovery::kMachineX86;
  const struct {
    const char* installPath;
    bool fromEditor;
  } cases[] = {
      {"C:\\Program Files (X86)\\Adobe\\Photoshop Cs2\\Plug-Ins\\Quillmar\\", true},
      {"c:\\program files (x86)\\adobe\\PHOTOSHOP CS2\\plug-ins\\quillmar\\", true},
      {"C:\\Program Files (X86)\\Adobe\\Photoshop Cs2\\Plug-Ins\\", false},
      {"D:\\Elsewhere\\Quillmar\\", false},
  };
  for (const auto& c : cases) {
    std::strcpy(install::InstallPath, c.installPath);
    const app::HostMachines host = app::MachinesOfInstallPath();
    EXPECT_EQ(c.fromEditor, host.fromEditor) << c.installPath;
    if (c.fromEditor) {
      EXPECT_EQ(discovery::kMachineX86, host.machines) << c.installPath;
    }
  }
  discovery::InitCandidateList();
}

}  // namespace
