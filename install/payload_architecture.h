// The payload's architecture folders. A payload folder may hold, beside its
// top-level files, the subfolders x86/, x64/ and arm64/, each with the
// builds of the plug-ins for that machine; the same file name may stand in
// several of them. Each folder's files are resources of a type of their own
// (the top-level files stay type 3000), under the same name rule: so a name
// may repeat across folders without any change to how it is spelt,
// normalised or checked, and a payload without such folders is what it
// always was.
#pragma once

#include <string>

#include "discovery/pe_machine.h"
#include "platform/types.h"

namespace install {

struct PayloadArchitecture {
  const char* folder;      // the subfolder's name, as the maker writes it
  plat::WORD resourceType;
  discovery::PeMachine machine;
};

// Oldest machine first, the order in which the plan and the check list them.
inline constexpr PayloadArchitecture kPayloadArchitectures[] = {
    {"x86", 3001, discovery::PeMachine::X86},
    {"x64", 3002, discovery::PeMachine::X64},
    {"arm64", 3003, discovery::PeMachine::Arm64},
};

// The architecture folder whose resources have this type (an integer
// resource type, MAKEINTRESOURCE), or null: type 3000 and anything else.
const PayloadArchitecture* ArchitectureOfResourceType(const char* type);

// The folder of a machine, or null.
const PayloadArchitecture* ArchitectureOfMachine(discovery::PeMachine machine);

// The folder name of a machine ("x86", "x64", "arm64"), "unknown" otherwise.
const char* MachineName(discovery::PeMachine machine);

// The machines of a set, as text: "x64", "x86 and x64", "none".
std::string MachineSetText(discovery::MachineSet machines);

// A payload resource as the maker knows it: the resource name, with its
// architecture folder in front for a build ("x64\QUILLMAR++.8BF").
std::string PayloadResourceText(const char* type, const char* name);

}  // namespace install
