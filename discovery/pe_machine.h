// The machine a Windows program or DLL is built for, read from its PE header,
// and the set of machines whose plug-ins a host editor can load.
#pragma once

#include <cstddef>
#include <cstdint>

namespace discovery {

// IMAGE_FILE_MACHINE values of the PE file header.
enum class PeMachine : std::uint16_t {
  Unknown = 0,  // not a PE image, or a machine no editor runs on
  X86 = 0x014C,
  X64 = 0x8664,
  Arm64 = 0xAA64,
};

// How many bytes from the start of a file PeMachineOf needs to see: the PE
// header of every linker's output starts well within the first page.
inline constexpr std::size_t kPeHeaderProbeSize = 4096;

// The machine of the image whose first `size` bytes are `bytes`: "MZ", the
// offset of "PE\0\0" at 0x3C, then the machine. Unknown when any of that is
// missing, lies beyond `size`, or names another machine.
PeMachine PeMachineOf(const unsigned char* bytes, std::size_t size);

// A set of machines, one bit each; 0 means the host's machine is not known.
using MachineSet = std::uint8_t;
inline constexpr MachineSet kMachinesUnknown = 0;
inline constexpr MachineSet kMachineX86 = 1;
inline constexpr MachineSet kMachineX64 = 2;
inline constexpr MachineSet kMachineArm64 = 4;

// The set holding one machine (empty for Unknown).
MachineSet MachineBit(PeMachine machine);

}  // namespace discovery
