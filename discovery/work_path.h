// The process-wide path buffer that the application lookups, the filling of
// the folder list and the folder picker use in turn.
#pragma once

#include "discovery/path_buffer.h"

namespace discovery {

extern char WorkPath[kPathBufferSize];

}  // namespace discovery
