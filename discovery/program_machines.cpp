#include "discovery/program_machines.h"

#include <cstddef>

#include "platform/files.h"

namespace discovery {

MachineSet MachinesOfProgram(const char* programPath) {
  plat::ReadFile* file = plat::OpenFileForReading(programPath);
  if (!file) return kMachinesUnknown;
  unsigned char header[kPeHeaderProbeSize];
  std::size_t size = 0;
  for (int byte; size < sizeof header && (byte = plat::ReadByte(file)) >= 0;) header[size++] = static_cast<unsigned char>(byte);
  plat::CloseFile(file);
  return MachineBit(PeMachineOf(header, size));
}

}  // namespace discovery
