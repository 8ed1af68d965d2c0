#include "platform/handle.h"

#include "platform/portable/last_error.h"

namespace plat {
namespace {

thread_local DWORD g_lastError = 0;

}  // namespace

DWORD GetLastError() { return g_lastError; }

namespace portable {

void SetLastError(DWORD error) { g_lastError = error; }

}  // namespace portable
}  // namespace plat
