// Holds a file open without sharing until it is ended, as another program
// may: `install_hold_open FILE READY-FILE` opens FILE for reading with no
// sharing, then creates READY-FILE to say so.
#include <chrono>
#include <thread>

#include "platform/file_writing.h"
#include "platform/handle.h"
#include "platform/testing/machine_setup.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  plat::HANDLE file = plat::CreateFileA(argv[1], plat::GENERIC_READ, 0, nullptr, plat::OPEN_EXISTING,
                                        plat::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == plat::INVALID_HANDLE_VALUE) return 1;
  if (!plat::testing::WriteWholeFile(argv[2], "held", 4)) return 1;
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
