#include "discovery/pe_machine.h"

namespace discovery {
namespace {

std::uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

constexpr std::size_t kNewHeaderOffsetField = 0x3C;

}  // namespace

PeMachine PeMachineOf(const unsigned char* bytes, std::size_t size) {
  if (size < kNewHeaderOffsetField + 4 || bytes[0] != 'M' || bytes[1] != 'Z') return PeMachine::Unknown;
  const std::uint32_t header = ReadLittleEndian(bytes + kNewHeaderOffsetField, 4);
  // The signature (4 bytes) and the machine (2 bytes) must both lie inside.
  if (header > size || size - header < 6) return PeMachine::Unknown;
  const unsigned char* signature = bytes + header;
  if (signature[0] != 'P' || signature[1] != 'E' || signature[2] != 0 || signature[3] != 0) return PeMachine::Unknown;
  switch (ReadLittleEndian(signature + 4, 2)) {
    case 0x014C: return PeMachine::X86;
    case 0x8664: return PeMachine::X64;
    case 0xAA64: return PeMachine::Arm64;
    default: return PeMachine::Unknown;
  }
}

MachineSet MachineBit(PeMachine machine) {
  switch (machine) {
    case PeMachine::X86: return kMachineX86;
    case PeMachine::X64: return kMachineX64;
    case PeMachine::Arm64: return kMachineArm64;
    case PeMachine::Unknown: break;
  }
  return kMachinesUnknown;
}

}  // namespace discovery
