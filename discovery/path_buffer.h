// Sizes of the texts that discovery works in.
#pragma once

#include <cstddef>

namespace discovery {

// Every path text is held in a buffer of this many bytes, NUL included.
inline constexpr std::size_t kPathBufferSize = 400;

// What the registry is given of such a buffer for a name or string data
// (NUL included). The seam writes one NUL after the returned bytes, so the
// buffer must be larger than this; the 400-byte buffers are.
inline constexpr std::size_t kRegistryTextCapacity = 256;

static_assert(kRegistryTextCapacity < kPathBufferSize);

}  // namespace discovery
