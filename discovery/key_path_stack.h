// The way back from the walk's current key to its start key.
#pragma once

#include <cstddef>
#include <cstdint>

namespace discovery {

struct KeyPathStack {
  // The walk holds at most this many levels below its start key; the last
  // slot of each array is never written.
  static constexpr int kMaxLevels = 19;

  std::int32_t top = -1;                       // level in use; -1: empty
  std::int32_t resumeIndex[kMaxLevels + 1]{};  // per level: index of the subkey entered
  std::int32_t pathLength[kMaxLevels + 1]{};   // per level: key path length before it

  // Enters the subkey: saves *resume and the key path's length, appends "\"
  // and the name to the key path (a buffer of `capacity` bytes) and sets
  // *resume to 0. Refuses, changing nothing, when all levels are in use or
  // the longer path would not fit.
  bool Push(char* keyPath, std::size_t capacity, const char* subkeyName, std::int32_t* resume);

  // Cuts the key path back to the parent's and returns the index of the
  // subkey that was entered; -1 (and nothing changed) when empty.
  std::int32_t Pop(char* keyPath);
};

}  // namespace discovery
