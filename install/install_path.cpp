#include "install/install_path.h"

namespace install {

char InstallPath[kInstallPathSize] = {};

}  // namespace install
