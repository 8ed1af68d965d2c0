// The check of a whole payload before it ships: every resource decided as an
// installation with every component selected would decide it, and what would
// misbehave reported. The build runs it on the payload folder (the
// payload-check tool), so a payload that would stop the run, be refused or
// silently replace one of its own files never builds unnoticed.
#pragma once

#include <string>
#include <vector>

#include "platform/module.h"

namespace install {

// The install folder that path lengths are checked against when none is
// given: a plug-in folder with the maker's subfolder, as the installer
// offers them.
std::string TypicalInstallFolder();

struct PayloadFinding {
  std::string resource;  // PayloadResourceText of the resource; empty for the payload as a whole
  std::string reason;
};

// Decides every payload resource of `module`, the top-level ones and the
// builds of the architecture folders (reading InstallPath and the SkipList
// as the installation does) and reports: no payload resource at all; a
// resource that would stop the installation (every later one would be left
// out); a refused resource (a build that is no program of its folder's
// machine among them); two files with the same name as Windows compares them
// that one host would get (the later would replace the earlier); two preset
// resources writing the same values. An empty result means the payload installs as
// it is.
std::vector<PayloadFinding> CheckPayload(plat::HMODULE module);

}  // namespace install
