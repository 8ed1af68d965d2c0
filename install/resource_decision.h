// What the installation does with one payload resource. The installation and
// the payload-plan dry run both take their decisions here, so the plan shows
// exactly what an installation would do.
#pragma once

#include <cstddef>
#include <string>

#include "discovery/pe_machine.h"
#include "install/preset_table.h"
#include "platform/resources.h"

namespace install {

// The payload's resource type.
inline constexpr plat::WORD kPayloadResourceType = 3000;

// Target paths hold up to 499 characters.
inline constexpr std::size_t kTargetPathSize = 500;

enum class ResourceAction {
  Stop,     // the resource can't be found, is empty or can't be loaded: the enumeration ends
  Refuse,   // the resource is left out, and that is a failure of the run
  Skip,     // a deselected component's resource: left out
  Presets,  // written as preset values
  File,     // written as a file into the install folder
};

struct ResourceDecision {
  ResourceAction action = ResourceAction::Stop;
  std::string reason;               // Stop and Refuse: a short phrase
  std::string normalisedName;       // set once the resource is loaded
  const char* skipName = nullptr;   // Skip: the SkipList name found in the name
  const PresetRow* preset = nullptr;  // Presets
  const plat::BYTE* bytes = nullptr;  // the resource's bytes, once loaded
  plat::DWORD size = 0;
  discovery::PeMachine machine = discovery::PeMachine::Unknown;  // of a program file, once loaded
  char targetPath[kTargetPathSize] = {};  // File: InstallPath followed by the name
};

// A resource name as text: the name, or "#123" for a numbered resource.
std::string ResourceNameText(const char* name);

// Decides for the resource `name` of `type` in `module`, in this order: find
// it, size it (0 stops), load it, normalise its name; a build of an
// architecture folder (payload_architecture.h) that is no program of that
// folder's machine is refused; then the SkipList, the preset markers (a
// preset resource too short for its values is refused), and for a file the
// name check and the length of the target path. Reads InstallPath and the
// SkipList; writes nothing.
ResourceDecision DecideResource(plat::HMODULE module, const char* type, const char* name);

}  // namespace install
