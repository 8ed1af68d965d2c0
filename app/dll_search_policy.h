// Where the program lets DLLs be loaded from: set first at start-up, before
// anything else can load a DLL (start_up_order.cpp).
#pragma once

namespace app {

void RestrictDllLoading();

}  // namespace app
