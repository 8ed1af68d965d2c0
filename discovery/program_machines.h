// The machines whose plug-ins an editor's program loads, read from the
// program file's PE header.
#pragma once

#include "discovery/pe_machine.h"

namespace discovery {

// The machine of the program at `programPath` as a set (an x64 program loads
// x64 plug-ins); unknown when the file can't be read or is no PE image of a
// known machine.
MachineSet MachinesOfProgram(const char* programPath);

}  // namespace discovery
