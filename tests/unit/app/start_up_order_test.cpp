// What the program sets up before its entry routine runs (start_up_order.cpp
// is linked into this test program, so its initialiser has run by now).
#include <gtest/gtest.h>

#include "platform/app_process.h"

namespace {

// Probing a folder on an empty removable drive must fail quietly: the
// process asks the system for no "no disk" box.
TEST(StartUpOrder, TheSystemShowsNoCriticalErrorBoxes) {
  const unsigned int mode = plat::GetErrorMode();
  EXPECT_NE(0u, mode & plat::SEM_FAILCRITICALERRORS);
  EXPECT_NE(0u, mode & plat::SEM_NOOPENFILEERRORBOX);
}

}  // namespace
