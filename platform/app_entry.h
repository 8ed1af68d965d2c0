// The program's entry, called by the backend's WinMain with the program's
// own instance handle; its result is the process exit status.
#pragma once

#include "platform/module.h"

namespace plat {

// Defined by the program (app/); the backend defines WinMain.
int AppMain(HINSTANCE instance);

}  // namespace plat
