#include "discovery/work_path.h"

namespace discovery {

char WorkPath[kPathBufferSize] = {};

}  // namespace discovery
