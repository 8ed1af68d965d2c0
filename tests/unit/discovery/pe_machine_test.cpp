#include "discovery/pe_machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace discovery {
namespace {

// A file that starts "MZ", points at 0x3C to a "PE\0\0" at `header`, followed
// by `machine`; `size` bytes in all.
std::vector<unsigned char> Image(std::uint32_t header, std::uint16_t machine, std::size_t size) {
  std::vector<unsigned char> bytes(size, 0);
  bytes[0] = 'M';
  bytes[1] = 'Z';
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<unsigned char>(header >> (8 * i));
  const unsigned char tail[] = {'P', 'E', 0, 0, static_cast<unsigned char>(machine), static_cast<unsigned char>(machine >> 8)};
  for (std::size_t i = 0; i < sizeof tail && header + i < size; ++i) bytes[header + i] = tail[i];
  return bytes;
}

TEST(PeMachine, ReadsTheMachineOfTheHeaderTheOffsetNames) {
  struct Case {
    std::uint32_t header;
    std::uint16_t machine;
    std::size_t size;
    PeMachine expected;
  };
  const Case cases[] = {
      {0x80, 0x014C, 512, PeMachine::X86},
      {0x80, 0x8664, 512, PeMachine::X64},
      {0x80, 0xAA64, 512, PeMachine::Arm64},
      {0x80, 0xA64E, 512, PeMachine::Unknown},  // ARM64X: no editor of ours
      {0x80, 0x01C4, 512, PeMachine::Unknown},  // ARM Thumb-2
      {506, 0x8664, 512, PeMachine::X64},       // the machine's last byte is the file's last
      {507, 0x8664, 512, PeMachine::Unknown},   // one byte of the machine past the end
      {0xFFFFFFF0, 0x8664, 512, PeMachine::Unknown},
  };
  for (const Case& c : cases) {
    const auto bytes = Image(c.header, c.machine, c.size);
    EXPECT_EQ(PeMachineOf(bytes.data(), bytes.size()), c.expected) << std::hex << c.header << " " << c.machine;
  }
}

TEST(PeMachine, AnythingButAPeImageIsUnknown) {
  auto noMz = Image(0x80, 0x8664, 512);
  noMz[0] = 'Z';
  EXPECT_EQ(PeMachineOf(noMz.data(), noMz.size()), PeMachine::Unknown);

  auto noSignature = Image(0x80, 0x8664, 512);
  noSignature[0x81] = 'X';
  EXPECT_EQ(PeMachineOf(noSignature.data(), noSignature.size()), PeMachine::Unknown);

  const auto whole = Image(0x80, 0x8664, 512);
  EXPECT_EQ(PeMachineOf(whole.data(), 0x3F), PeMachine::Unknown);  // the offset field cut short
  EXPECT_EQ(PeMachineOf(whole.data(), 0), PeMachine::Unknown);
}

}  // namespace
}  // namespace discovery
