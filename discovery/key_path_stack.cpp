#include "discovery/key_path_stack.h"

#include <cstring>

namespace discovery {

bool KeyPathStack::Push(char* keyPath, std::size_t capacity, const char* subkeyName, std::int32_t* resume) {
  if (top + 1 >= kMaxLevels) return false;
  const std::size_t length = std::strlen(keyPath);
  const std::size_t nameLength = std::strlen(subkeyName);
  if (length + 1 + nameLength + 1 > capacity) return false;
  ++top;
  resumeIndex[top] = *resume;
  pathLength[top] = static_cast<std::int32_t>(length);
  keyPath[length] = '\\';
  std::memcpy(keyPath + length + 1, subkeyName, nameLength + 1);
  *resume = 0;
  return true;
}

std::int32_t KeyPathStack::Pop(char* keyPath) {
  if (top < 0) {
    top = -1;
    return -1;
  }
  keyPath[pathLength[top]] = '\0';
  return resumeIndex[top--];
}

}  // namespace discovery
